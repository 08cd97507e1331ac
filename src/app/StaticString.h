#pragma once
// A text that lives until the process ends: registrations keep references
// to names built from temporary strings.
#include <string>

// Stores a copy of the text in a process-wide list and returns the stored
// copy; equal texts give different copies.
std::string const& static_string(std::string const& text);

#pragma once
// Small text helpers.
#include <string>

// The text without leading and trailing white space.
std::string stripSurroundingWhiteSpace(std::string const& text);
std::string toLower(std::string text);
std::string toUpper(std::string text);
// The text shortened for a trace as `args` says: when `args` starts with a
// positive whole number n and the text is longer than n characters, its first
// n characters followed by "..."; otherwise the text unchanged.
std::string truncate(std::string const& text, std::string const& args);
// The value of an environment variable, or the empty text when it is unset.
std::string getEnv(std::string const& name);

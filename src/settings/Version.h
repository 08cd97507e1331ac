#pragma once
#include <string>

// "ZUL 5.1.7 rev 1 (" + the seven-character source revision of the build +
// " on release)": the first line of every run file and the text of --version.
std::string const& versionString();

/*
 * Works on single bytes through the C locale functions, so multi-byte characters are not treated
 * as units.
 */
#include "StringUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

std::string stripSurroundingWhiteSpace(std::string const& text) {
  auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  auto b = std::find_if_not(text.begin(), text.end(), isSpace);
  // The backward search stops at b, so an all-blank text gives e.base() == b and an empty result.
  auto e = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(b), isSpace);
  return std::string(b, e.base());
}

std::string toLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string toUpper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string truncate(std::string const& text, std::string const& args) {
  std::istringstream in(args);
  long n = 0;
  // The sign is tested before the cast, which would turn a negative n into a huge size. With args
  // "3", "abcdef" becomes "abc..." and "abc" stays.
  if (!(in >> n) || n <= 0 || text.size() <= static_cast<std::size_t>(n)) return text;
  return text.substr(0, static_cast<std::size_t>(n)) + "...";
}

std::string getEnv(std::string const& name) {
  char const* v = std::getenv(name.c_str());
  return v ? std::string(v) : std::string();
}

#pragma once
// A regular expression (ECMAScript grammar) searched without backtracking.
//
// The standard library's backtracking search recurses once per character of
// the text it searches, so "^(a|b)*$" or ".*" over a line of some hundred
// thousand characters exhausts the stack, and nested repetitions take time
// exponential in the length of the line. A Pattern is searched with
// libstdc++'s polynomial executor instead (a breadth-first walk of the
// automaton), in one walk over the text: its depth does not grow with the
// text and its time grows as the text's length times the pattern's. The
// answer is that of a search by the ECMAScript rules ("^" and "$" at the
// ends of the text, look-aheads and word boundaries as usual). Compiling
// still recurses once per character of the pattern, so a pattern is at most
// maxLength characters.
// Back-references need backtracking: a pattern that holds one is refused as
// too complex.
#include <cstddef>
#include <regex>
#include <string>

class Pattern {
public:
  // The longest pattern compiled.
  static constexpr std::size_t maxLength = 1024;

  // Throws std::length_error for a pattern longer than maxLength and
  // std::regex_error for one that is not a valid expression (or needs
  // backtracking).
  explicit Pattern(std::string text);

  // True when the text holds a match (a search, not a whole-text match).
  bool foundIn(std::string const& text) const;
  std::string const& text() const { return text_; }

private:
  std::string text_;
  std::regex expression_;
};

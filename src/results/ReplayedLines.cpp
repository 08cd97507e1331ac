/*
 * Writes the enclosing lines through a scoped Mark, so the closing line also follows when the
 * scope is left early.
 */
#include "results/ReplayedLines.h"

#include <iostream>

std::string const& ReplayedLines::begin() {
  static std::string const text = "# Replayed table entries:";
  return text;
}

std::string const& ReplayedLines::end() {
  static std::string const text = "# End of replayed table entries";
  return text;
}

ReplayedLines::Mark::Mark() { std::cout << begin() << '\n'; }

ReplayedLines::Mark::~Mark() { std::cout << end() << '\n'; }

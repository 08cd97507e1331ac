/*
 * Looks for a text line by line and, when more than blanks follows it, seeks back so that reading
 * resumes right behind it. The trace level is atomic because all threads share it.
 */
#include "label.h"

#include "StringUtilities.h"

#include <atomic>
#include <iostream>

namespace {
std::atomic<int> level{0};
}

void label_debugging_level(int l) { level = l; }
int label_debugging_level() { return level; }

std::istream& operator>>(std::istream& is, label const& l) {
  if (l.text().empty()) return is;
  std::string line;
  for (;;) {
    std::istream::pos_type const lineStart = is.tellg();
    if (!std::getline(is, line)) {
      is.setstate(std::ios::failbit);
      return is;
    }
    auto const at = line.find(l.text());
    if (at == std::string::npos) {
      if (level >= 3) std::cerr << "label: passing over '" << line << "'\n";
      continue;
    }
    std::size_t const after = at + l.text().size();
    // A stream that cannot tell its position gives -1 here; the rest of the label's line then
    // stays consumed.
    if (!stripSurroundingWhiteSpace(line.substr(after)).empty() &&
        lineStart != std::istream::pos_type(-1)) {
      // Text follows the label on its line: read it next.
      is.clear();
      is.seekg(lineStart + std::streamoff(after));
    }
    if (level >= 3) std::cerr << "label: found '" << l.text() << "'\n";
    return is;
  }
}

#pragma once
// Input manipulator that positions a stream after its label line.
//
//     std::cin >> label("# Tamsin Model");
//
// reads lines until one holds the text and leaves the stream just after that
// line. Run files write their label without a line end, so the first journal
// line may continue the label's line: then the stream is left just after the
// label text itself, and that journal line is read next. When no line holds
// the text, the stream is left at its end with its failure state set.
#include <iosfwd>
#include <string>

class label {
public:
  explicit label(std::string text) : text_(std::move(text)) {}
  std::string const& text() const { return text_; }

private:
  std::string text_;
};

std::istream& operator>>(std::istream& is, label const& l);

// Trace level of the label search: from 3 on, every line it passes over is
// written to standard error.
void label_debugging_level(int level);
int label_debugging_level();

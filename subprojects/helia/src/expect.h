#pragma once
// Input manipulator that skips ahead past a text.
//
//     is >> expect("Segment");
//
// reads and drops input up to and including the next occurrence of the text;
// when the input ends first, the stream is left failed.
#include <iosfwd>
#include <string>

class expect {
public:
  explicit expect(std::string text) : text_(std::move(text)) {}
  std::string const& text() const { return text_; }

private:
  std::string text_;
};

std::istream& operator>>(std::istream& is, expect const& e);

#pragma once
// Capture of the standard streams in tests: what a stream writes goes into a
// string, what standard input reads comes from a text, while the guard
// lives; a few counts over the captured text. The buffers are replaced
// through libhelia's one guard (IO::StreamRedirect): a program that includes
// this header links helia.
#include <iostream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "helia/IO.h"

// Sends everything written to `os` into a string while it lives. Whatever
// the stream held is flushed to its own buffer first; the stream gets its
// buffer back at the end of the scope, whatever was installed meanwhile (no
// buffer may stay installed that points into the capture's text).
class StreamCapture {
public:
  explicit StreamCapture(std::ostream& os) : redirect_(os, text_.rdbuf(), IO::StreamRedirect::Leave::always) {}
  std::string str() const { return text_.str(); }
  // What was captured since the last take; the capture starts afresh.
  std::string take() {
    std::string s = text_.str();
    text_.str("");
    return s;
  }

private:
  std::ostringstream text_;
  IO::StreamRedirect redirect_;
};

// Standard input (or `is`) reads from a text while it lives.
class InputFrom {
public:
  explicit InputFrom(std::string text, std::istream& is = std::cin)
      : text_(std::move(text)), redirect_(is, text_.rdbuf(), IO::StreamRedirect::Leave::always) {}
  // What has not been read yet.
  std::string rest() { return std::string(std::istreambuf_iterator<char>(text_), {}); }

private:
  std::istringstream text_;
  IO::StreamRedirect redirect_;
};

// Counts the lines of a text that begin with `prefix`.
inline int countLines(std::string const& text, std::string const& prefix) {
  std::istringstream is(text);
  int n = 0;
  for (std::string line; std::getline(is, line);)
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

// Counts the occurrences of `what` in a text (overlapping ones included).
inline int occurrences(std::string const& text, std::string const& what) {
  int n = 0;
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

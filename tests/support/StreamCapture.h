#pragma once
// Capture of the standard streams in tests: what a stream writes goes into a
// string, what standard input reads comes from a text, while the guard
// lives; a few counts over the captured text.
#include <iostream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

// Sends everything written to `os` into a string while it lives. Whatever
// the stream held is flushed to its own buffer first; the stream gets its
// buffer back at the end of the scope, whatever was installed meanwhile (no
// buffer may stay installed that points into the capture's text).
class StreamCapture {
public:
  explicit StreamCapture(std::ostream& os) : os_(os.flush()), old_(os.rdbuf(text_.rdbuf())) {}
  ~StreamCapture() { os_.rdbuf(old_); }
  StreamCapture(StreamCapture const&) = delete;
  StreamCapture& operator=(StreamCapture const&) = delete;
  std::string str() const { return text_.str(); }

private:
  std::ostream& os_;
  std::ostringstream text_;
  std::streambuf* old_;
};

// Standard input (or `is`) reads from a text while it lives.
class InputFrom {
public:
  explicit InputFrom(std::string text, std::istream& is = std::cin)
      : is_(is), text_(std::move(text)), old_(is.rdbuf(text_.rdbuf())) {}
  ~InputFrom() {
    is_.rdbuf(old_);
    is_.clear();
  }
  InputFrom(InputFrom const&) = delete;
  InputFrom& operator=(InputFrom const&) = delete;
  // What has not been read yet.
  std::string rest() { return std::string(std::istreambuf_iterator<char>(text_), {}); }

private:
  std::istream& is_;
  std::istringstream text_;
  std::streambuf* old_;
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

#pragma once
// Helpers of the settings tests: capture of a standard stream, and a record
// of what reaches the process-wide JSON hook.

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "NotifierJSONHandler.h"

// Sends everything written to `os` into a string while it lives.
class StreamCapture {
public:
  explicit StreamCapture(std::ostream& os) : os_(os), old_(os.rdbuf(text_.rdbuf())) {}
  ~StreamCapture() { os_.rdbuf(old_); }
  StreamCapture(StreamCapture const&) = delete;
  StreamCapture& operator=(StreamCapture const&) = delete;
  std::string str() const { return text_.str(); }

private:
  std::ostream& os_;
  std::ostringstream text_;
  std::streambuf* old_;
};

// Records every (name, JSON) pair handed to the hook while it lives.
class JSONRecorder {
public:
  JSONRecorder() : old_(NotifierJSONHandler::handler_) {
    NotifierJSONHandler::handler_ = [this](std::string const& name, nlohmann::json const& j) {
      entries_.emplace_back(name, j);
    };
  }
  ~JSONRecorder() { NotifierJSONHandler::handler_ = old_; }
  JSONRecorder(JSONRecorder const&) = delete;
  JSONRecorder& operator=(JSONRecorder const&) = delete;
  std::vector<std::pair<std::string, nlohmann::json>> const& entries() const { return entries_; }

private:
  NotifierJSONHandler::Handler old_;
  std::vector<std::pair<std::string, nlohmann::json>> entries_;
};

// Counts the lines of a text that begin with `prefix`.
inline int countLines(std::string const& text, std::string const& prefix) {
  std::istringstream is(text);
  int n = 0;
  for (std::string line; std::getline(is, line);)
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

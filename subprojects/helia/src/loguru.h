#pragma once
// Log lines, scoped log entries and fatal checks on standard error.
//
//     CHECK_F(n == params().size());         // ends the process when false
//     LOG_SCOPE_IF(Debug::debugging("GridValues"), "fill");   // "{ fill" ... "} fill"
//     LOG_IF_S(Debug::debugging("GridValues")) << "cells: " << n;
#include <sstream>
#include <string>

namespace loguru {

// Writes "<file>:<line>  " + expression text + the formatted message to
// standard error and aborts the process.
[[noreturn]] void log_and_abort(int stack_trace_skip, char const* expr_str, char const* file,
                                unsigned line, char const* format = "", ...);

// Writes one line to standard error, indented by the scopes open on this thread.
void write_line(char const* file, unsigned line, std::string const& text);

// A scoped log entry: "{ name" when it opens and "} name <seconds> s" when it
// closes, the lines inside it indented by two blanks. Does nothing when not
// enabled.
class LogScopeRAII {
public:
  LogScopeRAII(bool enabled, char const* file, unsigned line, std::string name);
  ~LogScopeRAII();
  LogScopeRAII(LogScopeRAII const&) = delete;
  LogScopeRAII& operator=(LogScopeRAII const&) = delete;

private:
  bool enabled_;
  char const* file_;
  unsigned line_;
  std::string name_;
  double start_;
};

// Collects a line with stream operators and writes it when destroyed.
class StreamLogger {
public:
  StreamLogger(char const* file, unsigned line) : file_(file), line_(line) {}
  ~StreamLogger();
  template <class T>
  StreamLogger& operator<<(T const& x) {
    out_ << x;
    return *this;
  }

private:
  char const* file_;
  unsigned line_;
  std::ostringstream out_;
};

}  // namespace loguru

#define ZUL_LOGURU_CAT2(a, b) a##b
#define ZUL_LOGURU_CAT(a, b) ZUL_LOGURU_CAT2(a, b)

#define CHECK_F(cond, ...)                                                                  \
  ((cond) ? (void)0                                                                         \
          : loguru::log_and_abort(0, "CHECK FAILED:  " #cond "  ", __FILE__, __LINE__ __VA_OPT__(, ) \
                                  __VA_ARGS__))

#define LOG_SCOPE_IF(cond, name) \
  loguru::LogScopeRAII ZUL_LOGURU_CAT(zul_log_scope_, __LINE__)((cond), __FILE__, __LINE__, (name))

#define LOG_IF_S(cond) \
  if (!(cond)) {       \
  } else               \
    loguru::StreamLogger(__FILE__, __LINE__)

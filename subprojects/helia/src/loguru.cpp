/*
 * Writes log lines and failed checks to standard error, one at a time under a shared mutex. Each
 * thread counts its own open scopes, and write_line turns that count into indentation.
 */
#include "loguru.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace loguru {
namespace {

thread_local int depth = 0;

// The function-local static is built on first use, so logging also works while other files'
// globals are being initialised.
std::mutex& outputMutex() {
  static std::mutex m;
  return m;
}

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void log_and_abort(int, char const* expr_str, char const* file, unsigned line, char const* format, ...) {
  // vsnprintf cuts a longer message at 1023 characters and still ends it with a null.
  char message[1024] = "";
  if (format && *format) {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
  }
  {
    std::lock_guard lock(outputMutex());
    std::cerr << std::flush;
    std::fprintf(stderr, "%s:%u  %s%s\n", file, line, expr_str, message);
    std::fflush(stderr);
  }
  std::abort();
}

void write_line(char const* file, unsigned line, std::string const& text) {
  std::lock_guard lock(outputMutex());
  std::cerr << std::string(2 * static_cast<std::size_t>(depth), ' ') << text << "  (" << file
            << ':' << line << ")\n";
}

LogScopeRAII::LogScopeRAII(bool enabled, char const* file, unsigned line, std::string name)
    : enabled_(enabled), file_(file), line_(line), name_(std::move(name)), start_(0) {
  if (!enabled_) return;
  write_line(file_, line_, "{ " + name_);
  ++depth;
  start_ = now();
}

LogScopeRAII::~LogScopeRAII() {
  if (!enabled_) return;
  double const seconds = now() - start_;
  // Lowered before the closing line is written, so that "}" lines up with its "{", which was
  // written before the increase.
  --depth;
  char text[64];
  std::snprintf(text, sizeof text, " %.6f s", seconds);
  write_line(file_, line_, "} " + name_ + text);
}

StreamLogger::~StreamLogger() { write_line(file_, line_, out_.str()); }

}  // namespace loguru

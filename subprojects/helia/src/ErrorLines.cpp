#include "ErrorLines.h"

#include <iostream>
#include <mutex>

namespace {

// The innermost open collection; its outer ones follow through outer_.
std::mutex& collectionsMutex() {
  static std::mutex m;
  return m;
}
ErrorLines::Collection*& innermostCollection() {
  static ErrorLines::Collection* c = nullptr;
  return c;
}

}  // namespace

std::atomic<std::size_t>& ErrorLines::count() {
  static std::atomic<std::size_t> n{0};
  return n;
}

void ErrorLines::write(std::string const& text) { std::cerr << text; }

void ErrorLines::report(std::string const& text) {
  {
    std::lock_guard<std::mutex> lock(collectionsMutex());
    ++count();
    for (Collection* c = innermostCollection(); c != nullptr; c = c->outer_) c->texts_ += text;
  }
  write(text);
}

ErrorLines::Collection::Collection() {
  std::lock_guard<std::mutex> lock(collectionsMutex());
  before_ = count();
  outer_ = innermostCollection();
  innermostCollection() = this;
}

ErrorLines::Collection::~Collection() {
  std::lock_guard<std::mutex> lock(collectionsMutex());
  // Collections end in the reverse order of their start on one thread; one
  // that ends out of order is unlinked where it stands.
  for (Collection** c = &innermostCollection(); *c != nullptr; c = &(*c)->outer_)
    if (*c == this) {
      *c = outer_;
      break;
    }
}

std::size_t ErrorLines::Collection::failures() const {
  std::lock_guard<std::mutex> lock(collectionsMutex());
  return count() - before_;
}

std::string ErrorLines::Collection::texts() const {
  std::lock_guard<std::mutex> lock(collectionsMutex());
  return texts_;
}

std::ostringstream ErrorLines::composer() {
  std::ostringstream os;
  os.copyfmt(std::cerr);
  // Standard error is tied to standard output; the text being composed is
  // not, so that composing it (on any thread) flushes nothing.
  os.tie(nullptr);
  return os;
}

#pragma once
// An exception must never leave an OpenMP parallel region (that ends the
// program). A loop body run through `run` catches whatever it throws and
// keeps the first exception; after the region `rethrow` throws it again,
// unchanged, on the calling thread.
#include <exception>
#include <mutex>

class ParallelExceptions {
public:
  template <class F>
  void run(F&& body) noexcept {
    if (failed()) return;  // the remaining iterations are skipped
    try {
      body();
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!first_) first_ = std::current_exception();
    }
  }
  bool failed() noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<bool>(first_);
  }
  void rethrow() const {
    if (first_) std::rethrow_exception(first_);
  }

private:
  std::mutex mutex_;
  std::exception_ptr first_;
};

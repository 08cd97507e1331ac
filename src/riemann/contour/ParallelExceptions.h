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

// Runs body(i) for every i in [begin, end) in one OpenMP parallel region of
// the default team size, with a nonmonotonic dynamic schedule and chunk 1
// (rows of unequal cost); an exception thrown by a body is rethrown after
// the region, unchanged.
template <class F>
void parallel_rows(long begin, long end, F&& body) {
  ParallelExceptions errors;
#pragma omp parallel for schedule(nonmonotonic : dynamic, 1)
  for (long i = begin; i < end; ++i) errors.run([&] { body(i); });
  errors.rethrow();
}

// The same with a static schedule: one contiguous block of rows per thread
// (rows of equal cost).
template <class F>
void parallel_rows_static(long begin, long end, F&& body) {
  ParallelExceptions errors;
#pragma omp parallel for schedule(static)
  for (long i = begin; i < end; ++i) errors.run([&] { body(i); });
  errors.rethrow();
}

#pragma once
// Runs a task's start() on a thread of its own and stops it later:
// stop() calls the task's stop() (which makes start() return) and joins.
//
// The thread runs a copy of the task; the task types used here share their
// state between copies, so stop() on the owner's object reaches the running
// copy. An exception that leaves the task's start() ends only the thread: it
// is handed to the failure handler on that thread (by default it is written
// to standard error as an error line that fails the run), never to
// std::terminate.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>

#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"

template <class T>
class Thread {
public:
  using FailureHandler = std::function<void(std::exception_ptr)>;

  explicit Thread(T& task, FailureHandler failed = reportOnStandardError)
      : task_(task), failed_(std::move(failed)) {}
  Thread(Thread const&) = delete;
  Thread& operator=(Thread const&) = delete;
  ~Thread() {
    if (!thread_) return;
    try {
      stop();
    } catch (std::exception const& e) {
      ErrorLines::error(describe(e) + " (stopping a thread)\n");
    }
  }

  void start() {
    if (thread_) throw std::logic_error("task has already been started");
    thread_ = std::make_shared<std::thread>([task = task_, failed = failed_]() mutable {
      try {
        task.start();
      } catch (...) {
        if (failed) failed(std::current_exception());
      }
    });
  }

  void stop() {
    if (!thread_) throw std::logic_error("task has not been started yet");
    try {
      task_.stop();
    } catch (...) {
      join();
      throw;
    }
    join();
  }

  void join() {
    if (!thread_) throw std::logic_error("task has not been started yet");
    if (thread_->joinable()) thread_->join();
    thread_.reset();
  }

  bool running() const { return bool(thread_); }

  static void reportOnStandardError(std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (std::exception const& e) {
      ErrorLines::error(describe(e) + '\n');
    } catch (...) {
      ErrorLines::error("unknown exception on a task's thread\n");
    }
  }

private:
  T& task_;
  FailureHandler failed_;
  std::shared_ptr<std::thread> thread_;
};

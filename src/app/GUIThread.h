#pragma once
// Runs an AsyncTask on the GUI thread and lets the calling thread wait for
// it: start() queues the task's start() through the GUI hand-off, join()
// waits until the task has stopped, or has been cancelled because the event
// loop ended before it ran. The call and the queued work share the task.
// One hand-off per object.
#include <memory>
#include <stdexcept>

#include "app/GUIHandOff.h"

template <class T>
class GUIThread {
public:
  explicit GUIThread(std::shared_ptr<T> task) : task_(std::move(task)) {}
  GUIThread(GUIThread const&) = delete;
  GUIThread& operator=(GUIThread const&) = delete;
  ~GUIThread() = default;

  // Throws std::runtime_error when the GUI thread does not take the task
  // (the loop has ended, or its wake-up queue stayed full); nothing waits
  // for it then.
  void start() {
    if (started_) throw std::logic_error("task has already been started");
    std::shared_ptr<T> task = task_;
    // The waiter is woken on every path, also when start() throws.
    auto run = [task] {
      struct Finish {
        T& t;
        ~Finish() {
          if (!t.finished()) t.stop();
        }
      } const finish{*task};
      task->start();
    };
    if (!GUIHandOff::post(run, [task] { task->cancel(); }))
      throw std::runtime_error("the GUI thread did not accept the task");
    started_ = true;
  }

  void join() {
    if (!started_) throw std::logic_error("task has not been started yet");
    task_->wait();
  }

private:
  std::shared_ptr<T> task_;
  bool started_ = false;
};

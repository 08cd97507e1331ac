#pragma once
// Units of work that run on another thread or on the GUI thread.
//
// Task: a piece of work with a finished flag; start() does the work (and may
// block, as the RPC server does), stop() marks it finished.
// AsyncTask: a task that another thread can wait for; stop() sets the flag
// under the mutex and wakes the waiters, so a wake-up cannot be lost and a
// waiter cannot leave (and destroy the task) while stop() still touches it.
// A task that was queued for the GUI thread but will never run (the event
// loop has ended) is cancelled: it is stopped with its cancelled flag set, so
// its waiter returns and can tell that the work was not done.
#include <chrono>
#include <condition_variable>
#include <mutex>

class Task {
public:
  Task() = default;
  Task(Task const&) = default;
  Task& operator=(Task const&) = default;
  virtual ~Task();
  virtual void start() = 0;
  virtual bool finished() const;
  virtual void stop();

private:
  bool finished_ = false;
};

class AsyncTask : public Task {
public:
  AsyncTask() = default;
  AsyncTask(AsyncTask const&) = delete;
  AsyncTask& operator=(AsyncTask const&) = delete;
  ~AsyncTask() override;

  bool finished() const override;
  void stop() override;
  // Blocks until the task is finished (stopped or cancelled).
  virtual void wait();
  // Waits at most the given time; true when the task is finished.
  bool waitFor(std::chrono::milliseconds limit);
  // Finishes the task without running it.
  void cancel();
  bool cancelled() const;

private:
  mutable std::mutex mutex_;
  std::condition_variable finishedCondition_;
  bool cancelled_ = false;
};

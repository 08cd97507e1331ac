#include "app/Task.h"

Task::~Task() = default;

bool Task::finished() const { return finished_; }

void Task::stop() { finished_ = true; }

AsyncTask::~AsyncTask() = default;

bool AsyncTask::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Task::finished();
}

void AsyncTask::stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  Task::stop();
  finishedCondition_.notify_all();
}

void AsyncTask::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  finishedCondition_.wait(lock, [this] { return Task::finished(); });
}

bool AsyncTask::waitFor(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return finishedCondition_.wait_for(lock, limit, [this] { return Task::finished(); });
}

void AsyncTask::cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  Task::stop();
  finishedCondition_.notify_all();
}

bool AsyncTask::cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

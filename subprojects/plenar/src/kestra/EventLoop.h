#pragma once
// The main loop of a run: waits for events and, while stepping is on, runs
// one step of work per pass with the pending events handled between steps.

namespace plenar {

class EventLoop {
public:
  EventLoop() = default;
  virtual ~EventLoop() = default;
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The work of one step; nothing in the base class.
  virtual void step() {}

  // Runs until stopped or until no window is shown any more.
  void start_loop();
  void stop_loop();
  void start_stepping();
  void stop_stepping();
  void single_step();

  bool running() const { return running_; }
  bool stepping() const { return stepping_; }

private:
  bool running_ = false;
  bool stepping_ = false;
};

}  // namespace plenar

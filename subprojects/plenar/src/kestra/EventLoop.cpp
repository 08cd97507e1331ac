/*
 * Alternates between waiting in GUI's loop and running steps, steered by two flags.
 */
#include "EventLoop.h"

#include "GUI.h"

namespace plenar {

void EventLoop::start_loop() {
  running_ = true;
  while (running_) {
    if (!GUI::start_loop()) return;
    while (stepping_) {
      step();
      if (!GUI::dispatch()) return;
    }
  }
}

void EventLoop::stop_loop() {
  running_ = false;
  stepping_ = false;
  GUI::stop_loop();
}

void EventLoop::start_stepping() {
  stepping_ = true;
  // Ending GUI's loop lets start_loop() move on to its stepping loop.
  GUI::stop_loop();
}

void EventLoop::stop_stepping() { stepping_ = false; }

void EventLoop::single_step() {
  stepping_ = false;
  step();
}

}  // namespace plenar

#include "app/GUILoop.h"

#include <memory>

#include "app/GUIHandOff.h"

plenar::EventLoop& GUILoop::eventLoop() {
  static auto const loop = std::make_unique<plenar::EventLoop>();
  return *loop;
}

void GUILoop::start() { eventLoop().start_loop(); }

void GUILoop::stop() {
  // Work queued for the GUI thread (remote requests) would still run before
  // the loop returns: it is cancelled now, and no more is taken, so no line
  // runs after the stop.
  GUIHandOff::close();
  eventLoop().stop_loop();
}

#include "app/GUILoop.h"

#include <memory>

plenar::EventLoop& GUILoop::eventLoop() {
  static auto const loop = std::make_unique<plenar::EventLoop>();
  return *loop;
}

void GUILoop::start() { eventLoop().start_loop(); }

void GUILoop::stop() { eventLoop().stop_loop(); }

#pragma once
// The one event loop of the process, for the interactive runs: start runs it
// until stop is called ("Quit" is bound to stop). Stopping also closes the
// GUI hand-off: work still queued for the GUI thread is cancelled and new
// work refused, so nothing runs after the stop. GUI thread only.
#include "kestra/EventLoop.h"

class GUILoop {
public:
  GUILoop() = delete;

  // The loop, made on first use and kept until the process ends.
  static plenar::EventLoop& eventLoop();
  // Runs the loop; returns when it has been stopped.
  static void start();
  static void stop();
};

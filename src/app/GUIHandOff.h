#pragma once
// The road from any thread to the GUI thread: post() queues a function for
// the GUI thread's event loop (through the toolkit's wake-up call) and keeps
// it in a list of pending work until the GUI thread takes it.
//
// FLTK 1.3's wake-up queue is bounded: when it is full the wake-up is
// refused, and post() retries for a short while and then reports that
// nothing was queued, so nobody waits for work that will never run. When the
// event loop has ended (or before it is opened), close() takes every pending
// function out of the list and calls its cancel function instead, and post()
// refuses new work; a wake-up that FLTK still holds for a cancelled function
// finds nothing to run.
//
// The GUI thread must have taken the toolkit's lock (plenar::GUI::lock)
// before the first post: FLTK only then delivers wake-ups.
#include <functional>

class GUIHandOff {
public:
  GUIHandOff() = delete;

  // Queues run for the GUI thread; cancel is called instead (on the thread
  // that calls close()) if the loop ends first. False when the hand-off is
  // closed or FLTK refused the wake-up: then neither function is called.
  static bool post(std::function<void()> run, std::function<void()> cancel);
  // Accept work from now on.
  static void open();
  // Refuse new work and cancel what is pending.
  static void close();
  static bool isOpen();
  // Number of functions queued and not yet run or cancelled.
  static std::size_t pending();
};

#pragma once
class Delay {
public:
  // Sleeps the calling thread for the given number of milliseconds.
  static void msecDelay(unsigned milliseconds);
};

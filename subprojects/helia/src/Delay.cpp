/*
 * Blocks through the standard library's sleep, which may last longer than asked.
 */
#include "Delay.h"

#include <chrono>
#include <thread>

void Delay::msecDelay(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

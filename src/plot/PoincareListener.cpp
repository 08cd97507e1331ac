/*
 * Notifies on each button event that leaves the base listener's line complete.
 */
#include "plot/PoincareListener.h"

void PoincareListener::button_proc(unsigned flags, double x, double y) {
  LineListener::button_proc(flags, x, y);
  if (!lineComplete_) return;
  enabled_.values_[0] = true;
  enabled_.notify();
}

/*
 * Prints the line "Pause" to standard output at each press.
 */
#include "gui/PutPauseButton.h"

#include <iostream>

PutPauseButton::PutPauseButton(plenar::WidgetGroup& group) : plenar::ButtonWidget(group, "Put Pause", true) {}

// std::endl also flushes, so the line is not held in the buffer.
void PutPauseButton::proc() { std::cout << "Pause" << std::endl; }

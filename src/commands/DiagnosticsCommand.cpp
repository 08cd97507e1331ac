/*
 * Builds a text window and a monitor on standard error at the first run, then toggles the window's
 * visibility on each run. The monitor refers to the window, so it is made after it and destroyed
 * before it.
 */
#include "commands/DiagnosticsCommand.h"

#include <iostream>

#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "commands/PanelCreatorCommand.h"

DiagnosticsCommand::~DiagnosticsCommand() {
  // The monitor goes first: it writes into the window.
  monitor_.reset();
  window_.reset();
}

void DiagnosticsCommand::execute(std::string const&) {
  if (!window_) {
    {
      // The inner block ends this object's life once the window is built, before the monitor is
      // made.
      WindowBehaviorScope const movable(plenar::GUI::Movable);
      window_ = std::make_shared<plenar::TextWin>(plenar::Frame::root(), "Diagnostics",
                                                  plenar::GUI::default_x, plenar::GUI::default_y,
                                                  5 * plenar::GUI::default_max_n_chars, 32);
    }
    monitor_ = std::make_shared<plenar::StreamMonitor<plenar::TextWin, char>>(std::cerr, *window_);
  }
  if (window_->showing())
    window_->hide();
  else
    window_->show();
}

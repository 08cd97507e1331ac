#pragma once
// "Diagnostics...": a text window titled "Diagnostics" that shows everything
// written to standard error from its first opening on. Each run shows the
// window, or hides it when it is showing; the window and its monitor are
// kept for the rest of the run.

#include <memory>
#include <string>

#include "kestra/TextWin.h"
#include "commands/Command.h"
#include "commands/StreamMonitor.h"

class DiagnosticsCommand : public Command {
public:
  DiagnosticsCommand() = default;
  ~DiagnosticsCommand() override;
  void execute(std::string const& args) override;

  std::shared_ptr<plenar::TextWin> const& window() const { return window_; }

private:
  std::shared_ptr<plenar::TextWin> window_;
  std::shared_ptr<plenar::StreamMonitor<plenar::TextWin, char>> monitor_;
};

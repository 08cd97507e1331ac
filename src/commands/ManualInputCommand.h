#pragma once
// "Use Current State" and "Use Current Speed": a click at (0, 0) delivered to
// the current mouse listener of the state-space window in the text input
// mode, so that the listener takes the current state or speed instead of the
// clicked point and runs its command. Afterwards the input mode is Mouse and
// the text input mode Point, also when the listener's command throws.

#include <string>

#include "plenar/View2d.h"
#include "commands/Command.h"
#include "settings/AppEnums.h"

class ManualInputCommand : public Command {
public:
  ManualInputCommand(plenar::View2d& view, InputMode& inputMode, TextInputMode& textInputMode,
                     bool speed)
      : view_(view), inputMode_(inputMode), textInputMode_(textInputMode), speed_(speed) {}
  void execute(std::string const& args) override;

private:
  plenar::View2d& view_;
  InputMode& inputMode_;
  TextInputMode& textInputMode_;
  bool speed_;
};

class ManualStateInputCommand : public ManualInputCommand {
public:
  ManualStateInputCommand(plenar::View2d& view, InputMode& inputMode, TextInputMode& textInputMode)
      : ManualInputCommand(view, inputMode, textInputMode, false) {}
};

class ManualSpeedInputCommand : public ManualInputCommand {
public:
  ManualSpeedInputCommand(plenar::View2d& view, InputMode& inputMode, TextInputMode& textInputMode)
      : ManualInputCommand(view, inputMode, textInputMode, true) {}
};

#pragma once
// Buttons that turn a press into a command line.
//
// A command button carries a command name (its label). A plain press runs
// the name through the parser; the button echoes it (standard output and the
// info line) unless its quiet flag is set. When a command-state button (such
// as "Redraw ->") was pressed before, the press composes a line from the name
// and that command modifier ("Redraw " + name, name + " Closest Point", ...),
// which the parser echoes and runs. Either way the modifier returns to
// Default, so it lasts for exactly one press. The echoed line replays the
// press when an output file is read back.
//
// The help mode ("Command Button State": WhatIs or NextAction) turns every
// help-enabled button into a key to its help page (".whatis" or
// ".nextaction" of the button's name): the press shows the page and runs
// nothing, and a pending modifier stays pending.
#include <string>

#include "kestra/ButtonWidget.h"
#include "gui/HelpWindow.h"
#include "settings/Enums.h"

class CommandButtonWidget : public plenar::ButtonWidget {
public:
  // quiet must outlive the button (a setting's value or a constant); it is
  // read at every press.
  CommandButtonWidget(plenar::WidgetGroup& group, std::string name, bool helpEnabled, bool const& quiet,
                      bool waitCursor);
  void proc() override;

  // The help mode of every command button; process-wide, GUI thread only.
  static CommandButtonState& currentState();

  std::string const& name() const { return name_; }
  HelpWindow const& help() const { return help_; }

private:
  std::string name_;
  HelpWindow help_;
  bool helpEnabled_;
  bool const& quiet_;
};

// Sets the command modifier for the next command press (or, in help mode,
// shows its own help page). Runs and echoes nothing.
class CommandStateButton : public plenar::ButtonWidget {
public:
  CommandStateButton(plenar::WidgetGroup& group, std::string const& label, CommandState state, bool helpEnabled);
  void proc() override;

  CommandState state() const { return state_; }
  HelpWindow const& help() const { return help_; }

private:
  std::string label_;
  HelpWindow help_;
  CommandState state_;
  bool helpEnabled_;
};

// Constant quiet flags, for buttons that always or never echo their name.
bool const& alwaysQuiet();
bool const& neverQuiet();

// The line a press of a command button named `name` runs under a modifier
// (1 to 21); empty for Default and for values out of range.
std::string composedCommandLine(std::string const& name, int state);

// In help mode, shows the help page variant of the mode and "Help" in the
// info line; true when the press was taken by the help mode.
bool showHelpInHelpMode(HelpWindow const& help, bool helpEnabled);

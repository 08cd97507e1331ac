#pragma once
// Commands: what a command line names.
//
// A command keeps references to the objects it acts on and runs with the
// argument text of its line (the text after the first ":", or the command's
// own name when the line has no arguments).

#include <istream>
#include <string>

class Command {
public:
  Command() = default;
  Command(Command const&) = delete;
  Command& operator=(Command const&) = delete;
  virtual ~Command() = default;
  virtual void execute(std::string const& args) = 0;

  // The command modifier of the GUI's command buttons (a CommandState): set
  // by a press of a command-state button, used and cleared by the next press
  // of a command button. Process-wide, GUI thread only.
  static int& currentState();
};

// A command that reads typed values from its argument text.
class ExtractableCommand : public Command {
public:
  // Runs execute(stream) on a text stream over the arguments.
  void execute(std::string const& args) override;
  virtual void execute(std::istream& is) = 0;
};

// The command of names that are not enrolled: does nothing.
class UnrecognizedCommand : public Command {
public:
  void execute(std::string const&) override {}
};

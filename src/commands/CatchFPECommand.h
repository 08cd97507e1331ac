#pragma once
// Switches on the trapping of floating-point exceptions for the process.

#include <string>

#include "commands/Command.h"

class CatchFPECommand : public Command {
public:
  void execute(std::string const& args) override;
  // Whether some run of the command has switched the trapping on.
  static bool trapping();

private:
  static bool& trapped();
};

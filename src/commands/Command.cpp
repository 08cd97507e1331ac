/*
 * Runs stream-reading commands on argument text and holds one modifier state for all commands.
 */
#include "commands/Command.h"

#include <sstream>

void ExtractableCommand::execute(std::string const& args) {
  std::istringstream is(args);
  execute(static_cast<std::istream&>(is));
}

int& Command::currentState() {
  static int state = 0;
  return state;
}

/*
 * Turns trapping on, then sets a process-wide flag that nothing here clears again.
 */
#include "commands/CatchFPECommand.h"

#include "helia/FPE.h"

void CatchFPECommand::execute(std::string const&) {
  trapfpe();
  trapped() = true;
}

bool CatchFPECommand::trapping() { return trapped(); }

bool& CatchFPECommand::trapped() {
  static bool t = false;
  return t;
}

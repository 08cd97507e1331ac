#include "commands/ReadCommand.h"

#include <iostream>

#include "helia/Debug.h"
#include "helia/IO.h"
#include "graphutil/BufferingPause.h"
#include "settings/NotifierInserterControl.h"
#include "graphutil/RenderTrace.h"
#include "commands/CommandsChannels.h"

ReadCommand::ReadCommand(plenar::SourceSceneRefList const& list, std::string const& label,
                         bool const& ignorePauses)
    : list_(list), loop_{std::cin, label, ignorePauses, {}} {}

void ReadCommand::execute(std::string const&) {
  if (!IO::inputIsSeekable()) return;
  {
    // The windows draw without double buffering while the file runs, and the
    // journal pauses; both come back also when the loop throws.
    BufferingPause const buffering(list_, "ReadCommand::execute()");
    NotifierInserterPause const pause;
    bool const debug = Debug::debugging(CommandsChannels::commandLoop);
    if (debug) std::cerr << "ReadCommand::execute(): before command loop\n";
    loop_.start_loop(true, false);
    if (debug) std::cerr << "ReadCommand::execute(): after command loop\n";
  }
  RenderTrace::callingRender("ReadCommand::execute()");
  list_.render();
}

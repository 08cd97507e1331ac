#include "commands/ReadCommand.h"

#include <iostream>

#include "Debug.h"
#include "IO.h"
#include "settings/NotifierInserterControl.h"

ReadCommand::ReadCommand(plenar::SourceSceneRefList const& list, std::string const& label,
                         bool const& ignorePauses)
    : list_(list), loop_{std::cin, label, ignorePauses, {}} {}

void ReadCommand::execute(std::string const&) {
  if (!IO::inputIsSeekable()) return;
  bool const swap = Debug::debugging("swap buffers");
  if (swap)
    std::cerr << "ReadCommand::execute(): calling double_buffering(Canvas::DoubleBuffering::PUSH)\n"
              << "and double_buffering(Canvas::DoubleBuffering::OFF)\n";
  list_.double_buffering(plenar::Canvas::Push);
  list_.double_buffering(plenar::Canvas::Off);
  {
    // Pops the double-buffering state again, also when the loop throws.
    struct Restore {
      plenar::SourceSceneRefList const& list;
      ~Restore() {
        if (Debug::debugging("swap buffers"))
          std::cerr << "ReadCommand::execute(): calling "
                       "double_buffering(Canvas::DoubleBuffering::POP)\n";
        list.double_buffering(plenar::Canvas::Pop);
      }
    } const restore{list_};
    NotifierInserterPause const pause;
    bool const debug = Debug::debugging("CommandLoop");
    if (debug) std::cerr << "ReadCommand::execute(): before command loop\n";
    loop_.start_loop(true, false);
    if (debug) std::cerr << "ReadCommand::execute(): after command loop\n";
  }
  if (swap) std::cerr << "ReadCommand::execute(): calling render()\n";
  list_.render();
}

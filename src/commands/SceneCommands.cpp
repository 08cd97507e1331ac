/*
 * Passes each command on to the scene list it refers to, rendering at the end of all but one.
 * Switching buffering off only changes the state and leaves the rendering to the command that pops
 * it.
 */
#include "commands/SceneCommands.h"

#include <iostream>

#include "helia/Debug.h"
#include "commands/PostEraseCommandList.h"
#include "graphutil/RenderTrace.h"

void EraseCommand::execute(std::string const&) {
  list_.clear();
  // Runs before the render, so that the render comes after whatever these lines do.
  PostEraseCommandList::run();
  RenderTrace::callingRender("EraseCommand::execute()");
  list_.render();
}

void DelLastCommand::execute(std::string const&) {
  RenderTrace::callingRender("DelLastCommand::execute()");
  list_.del_last();
  list_.render();
}

void BufferingOffCommand::execute(std::string const&) {
  if (RenderTrace::on())
    std::cerr << "BufferingOffCommand::execute(): calling "
                 "double_buffering(Canvas::DoubleBuffering::PUSH)\n"
              << "and double_buffering(Canvas::DoubleBuffering::OFF)\n";
  // Push has to come first: after Off, the state saved for BufferingOnCommand to pop would already
  // be off.
  list_.double_buffering(plenar::Canvas::Push);
  list_.double_buffering(plenar::Canvas::Off);
}

void BufferingOnCommand::execute(std::string const&) {
  bool const debug = RenderTrace::on();
  if (debug)
    std::cerr << "BufferingOnCommand::execute(): calling "
                 "double_buffering(Canvas::DoubleBuffering::POP)\n";
  list_.double_buffering(plenar::Canvas::Pop);
  if (debug) std::cerr << "BufferingOnCommand::execute(): calling render()\n";
  list_.render();
}

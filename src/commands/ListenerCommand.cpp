/*
 * Arms one of two mouse listeners in a view: each run picks the listener by the mode, names it,
 * connects it to the window and then hands it the command line.
 */
#include "commands/ListenerCommand.h"

#include "doral/GWin2d.h"
#include "commands/Parser.h"

ListenerCommand::ListenerCommand(plenar::View2d& view, InsertableListener& listener)
    : ListenerCommand(view, listener, listener, defaultCalcMode()) {}

ListenerCommand::ListenerCommand(plenar::View2d& view, InsertableListener& first, InsertableListener& second,
                                 CalcMode const& mode)
    : view_(view), first_(first), second_(second), mode_(mode) {}

// The commands keep a reference to their mode, so this object has to outlive them; a static does.
CalcMode const& ListenerCommand::defaultCalcMode() {
  static CalcMode const mode = CalcMode::Model;
  return mode;
}

void ListenerCommand::execute(std::string const& args) {
  InsertableListener& listener = mode_ == CalcMode::Model ? first_ : second_;
  listener.setName(args);
  plenar::connect(static_cast<plenar::GWin2d&>(view_), listener);
  // Outside a running parser line this text is empty, and the argument text stands in.
  std::string line = Parser::currentLine();
  if (line.empty()) line = args;
  listener.armedBy(line);
  chosen_ = &listener;
}

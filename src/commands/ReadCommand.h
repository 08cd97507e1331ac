#pragma once
// "Read" and "Read Ignoring Pauses": run the command lines of the redirected
// standard input (the input file) from where the last read stopped, up to
// the next pause (or, ignoring pauses, to the end). Meanwhile the settings
// journal is paused (the lines themselves are echoed) and the scenes draw
// without double buffering; both are restored whatever happens, and the
// scenes are rendered once at the end. Without a seekable standard input
// (a terminal, a pipe) the command does nothing.

#include <string>

#include "plenar/SourceSceneRefList.h"
#include "commands/Command.h"
#include "commands/CommandLoop.h"

class ReadCommand : public Command {
public:
  ReadCommand(plenar::SourceSceneRefList const& list, std::string const& label,
              bool const& ignorePauses);
  void execute(std::string const& args) override;

  CommandLoop const& loop() const { return loop_; }

private:
  plenar::SourceSceneRefList const& list_;
  CommandLoop loop_;
};

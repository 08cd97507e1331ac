#pragma once
// Makes one work area agree with another: copies the corners of the source
// onto the work area that the target setting publishes and republishes it,
// so that its subscribers (windows, grids) follow. The settings journal is
// paused meanwhile: the command's own line is what replays the change.
#include <string>

#include "commands/Command.h"
#include "plot/WorkArea.h"
#include "plot/WorkAreaNotifier.h"

class AgreeAreasCommand : public Command {
public:
  AgreeAreasCommand(WorkArea<2>& source, WorkAreaNotifier<2>& target) : source_(source), target_(target) {}
  // The argument text is not used.
  void execute(std::string const& args) override;

private:
  WorkArea<2>& source_;
  WorkAreaNotifier<2>& target_;
};

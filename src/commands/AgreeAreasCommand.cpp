#include "commands/AgreeAreasCommand.h"

#include "settings/NotifierInserterControl.h"

void AgreeAreasCommand::execute(std::string const&) {
  NotifierInserterPause const pause;
  // Copies first: source and target may share a corner's storage.
  WorkArea<2>::DVecN const lower = source_.lower_;
  WorkArea<2>::DVecN const upper = source_.upper_;
  target_.workArea_.lower_ = lower;
  target_.workArea_.upper_ = upper;
  target_.notify();
}

/*
 * Passes corner changes one way, from source to target; nothing flows back. A source lower corner
 * of (0, 1) replaces the target's lower corner and leaves its upper one as it was.
 */
#include "plot/TwoDCoordinator.h"

#include "plot/CoordinatorTrace.h"
#include "settings/NotifierInserterControl.h"

TwoDCoordinator::TwoDCoordinator(WorkAreaNotifier<2>& source, WorkAreaNotifier<2>& target)
    : source_(source), target_(target), sourceLower_(source.lowerLeft_), sourceUpper_(source.upperRight_) {
  subscribe(sourceLower_);
  subscribe(sourceUpper_);
}

std::string TwoDCoordinator::subscriberId() const {
  return "TwoDCoordinator of " + source_.name_ + " and " + target_.name_;
}

void TwoDCoordinator::receive(Publisher& publisher) {
  traceReceive("TwoDCoordinator", *this, publisher);
  if (&publisher == &sourceLower_)
    target_.workArea_.lower_ = source_.workArea_.lower_;
  else if (&publisher == &sourceUpper_)
    target_.workArea_.upper_ = source_.workArea_.upper_;
  else
    return;
  // Lives until the method returns, so it spans the notification.
  NotifierInserterPause const pause;
  target_.notifyAllExcept(*this);
}

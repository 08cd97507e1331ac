/*
 * Recomputes the speed range when the flux parameters notify, copies its ends into the speed
 * interval and passes that on. Notifications from the corners and from the interval itself end at
 * the first test.
 */
#include "plot/SpeedCoordinator.h"

#include "plot/CoordinatorTrace.h"
#include "settings/NotifierInserterControl.h"

SpeedCoordinator::SpeedCoordinator(SpeedRange& speedRange, Notifier<double>& fluxParams,
                                   WorkAreaNotifier<2>& workArea, Notifier<double>& speedInterval)
    : speedRange_(speedRange), fluxParams_(fluxParams), workArea_(workArea), speedInterval_(speedInterval) {
  subscribe(fluxParams_);
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(speedInterval_);
}

void SpeedCoordinator::receive(Publisher& publisher) {
  // The range is recomputed only when the flux parameters change.
  if (&publisher != &fluxParams_) return;
  traceReceive("SpeedCoordinator", *this, publisher);
  NotifierInserterPause const pause;
  speedRange_.make();
  speedInterval_.values_[0] = speedRange_.minSpeed();
  speedInterval_.values_[1] = speedRange_.maxSpeed();
  // Both ends are stored before anyone is told; this object subscribes to the interval too and is
  // left out.
  speedInterval_.notifyAllExcept(*this);
}

/*
 * Runs one full scales update for a notification from any of its four publishers, so a corner
 * published alone counts as much as the whole work area.
 */
#include "plot/ScalesCoordinator.h"

#include "plot/CoordinatorTrace.h"

ScalesCoordinator::ScalesCoordinator(Scales<2> const& scales, WorkAreaNotifier<2>& workArea,
                                     Notifier<unsigned long>& resolution)
    : scales_(scales), workArea_(workArea), resolution_(resolution) {
  subscribe(resolution_);
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(workArea_);
}

void ScalesCoordinator::receive(Publisher& publisher) {
  traceReceive("ScalesCoordinator", *this, publisher);
  scales_.update();
}

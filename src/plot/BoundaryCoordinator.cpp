/*
 * Copies both corners and the shape on a message from either corner or from the work area,
 * whichever of them sent it. Construction only subscribes, so the boundary keeps its own values
 * until the first message.
 */
#include "plot/BoundaryCoordinator.h"

#include "plot/CoordinatorTrace.h"

BoundaryCoordinator::BoundaryCoordinator(Boundary<2>& boundary, WorkAreaNotifier<2>& workArea)
    : boundary_(boundary), workArea_(workArea) {
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(workArea_);
}

void BoundaryCoordinator::receive(Publisher& publisher) {
  traceReceive("BoundaryCoordinator", *this, publisher);
  auto const& area = workArea_.workArea_;
  boundary_.lower_ = area.lower_;
  boundary_.upper_ = area.upper_;
  boundary_.shape_ = area.shape_;
}

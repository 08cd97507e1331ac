/*
 * Couples a three-dimensional box with a plane box and a speed interval in both directions.
 * receive() finds the changed side by comparing publisher addresses, copies the matching
 * coordinates, then notifies the other side with itself excluded, so that its own writes do not
 * come back to it as new changes.
 */
#include "plot/ThreeDCoordinator.h"

#include "plot/CoordinatorTrace.h"
#include "settings/NotifierInserterControl.h"

ThreeDCoordinator::ThreeDCoordinator(WorkAreaNotifier<3>& threeD, WorkAreaNotifier<2>& plane,
                                     Notifier<double>& speedInterval)
    : threeD_(threeD), plane_(plane), speedInterval_(speedInterval), threeDPublisher_(threeD),
      planeLower_(plane.lowerLeft_), planeUpper_(plane.upperRight_), speedPublisher_(speedInterval),
      threeDLower_(threeD.lowerLeft_), threeDUpper_(threeD.upperRight_) {
  subscribe(threeDPublisher_);
  subscribe(planeLower_);
  subscribe(planeUpper_);
  subscribe(speedPublisher_);
  subscribe(threeDLower_);
  subscribe(threeDUpper_);
}

std::string ThreeDCoordinator::subscriberId() const {
  return "ThreeDCoordinator of " + threeD_.name_ + ", " + plane_.name_ + ", and " + speedInterval_.name_;
}

void ThreeDCoordinator::publishThreeD() {
  NotifierInserterPause const pause;
  threeD_.notifyAllExcept(*this);
}

void ThreeDCoordinator::receive(Publisher& publisher) {
  traceReceive("ThreeDCoordinator", *this, publisher);
  auto& box = threeD_.workArea_;
  auto& plane = plane_.workArea_;
  if (&publisher == &planeLower_) {
    // The third coordinate stays: with a plane corner (0, 1), a box corner (5, 5, -2) becomes (0,
    // 1, -2).
    box.lower_[0] = plane.lower_[0];
    box.lower_[1] = plane.lower_[1];
    publishThreeD();
  } else if (&publisher == &planeUpper_) {
    box.upper_[0] = plane.upper_[0];
    box.upper_[1] = plane.upper_[1];
    publishThreeD();
  } else if (&publisher == &speedPublisher_) {
    box.lower_[2] = speedInterval_.values_[0];
    box.upper_[2] = speedInterval_.values_[1];
    publishThreeD();
  } else if (&publisher == &threeDPublisher_ || &publisher == &threeDLower_ || &publisher == &threeDUpper_) {
    // A box from (0, 1, -2) to (3, 4, 6) gives the plane box (0, 1) to (3, 4) and the interval -2
    // to 6.
    for (std::size_t i = 0; i < 2; ++i) {
      plane.lower_[i] = box.lower_[i];
      plane.upper_[i] = box.upper_[i];
    }
    speedInterval_.values_[0] = box.lower_[2];
    speedInterval_.values_[1] = box.upper_[2];
    NotifierInserterPause const pause;
    // Plane and interval are both written by now, so neither notification shows one new and the
    // other old.
    plane_.notifyAllExcept(*this);
    speedInterval_.notifyAllExcept(*this);
  }
}

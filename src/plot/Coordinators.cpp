/*
 * Every receive() that tells its senders apart does so by comparing the publisher's address with
 * references stored at construction. TwoDCoordinator copies one way, ThreeDCoordinator both ways,
 * and SpeedCoordinator derives its values anew; all three write the numbers straight into the
 * served setting first and then call notifyAllExcept(*this), naming themselves as the subscriber
 * to leave out. BoundaryCoordinator and ScalesCoordinator end the chain: they refresh their object
 * and publish nothing themselves. The objects are held by reference, so they must outlive the
 * coordinator.
 */
#include "plot/Coordinators.h"

#include <iostream>

#include "Debug.h"
#include "settings/NotifierInserterControl.h"

namespace {
void trace(char const* className, Subscriber const& s, Publisher const& p) {
  if (Debug::debugging("Coordinator"))
    std::cerr << className << "::receive(): " << s.subscriberId() << " called by " << p.publisherId() << '\n';
}
}  // namespace

// Only the two corner settings of the source are subscribed to, and the shape is not copied. The
// corners are kept as Publisher references so that receive() can compare addresses.
TwoDCoordinator::TwoDCoordinator(WorkAreaNotifier<2>& source, WorkAreaNotifier<2>& target)
    : source_(source), target_(target), sourceLower_(source.lowerLeft_), sourceUpper_(source.upperRight_) {
  subscribe(sourceLower_);
  subscribe(sourceUpper_);
}

std::string TwoDCoordinator::subscriberId() const {
  return "TwoDCoordinator of " + source_.name_ + " and " + target_.name_;
}

void TwoDCoordinator::receive(Publisher& publisher) {
  trace("TwoDCoordinator", *this, publisher);
  // Only the corner that published is copied: when the source's lower corner moves to (0.1, 0.2),
  // the target's upper corner keeps its value. Any other publisher returns before the publication.
  if (&publisher == &sourceLower_)
    target_.workArea_.lower_ = source_.workArea_.lower_;
  else if (&publisher == &sourceUpper_)
    target_.workArea_.upper_ = source_.workArea_.upper_;
  else
    return;
  NotifierInserterPause const pause;
  target_.notifyAllExcept(*this);
}

ThreeDCoordinator::ThreeDCoordinator(WorkAreaNotifier<3>& threeD, WorkAreaNotifier<2>& plane,
                                     Notifier<double>& speedInterval)
    : threeD_(threeD), plane_(plane), speedInterval_(speedInterval), threeDPublisher_(threeD),
      planeLower_(plane.lowerLeft_), planeUpper_(plane.upperRight_), speedPublisher_(speedInterval),
      threeDLower_(threeD.lowerLeft_), threeDUpper_(threeD.upperRight_) {
  // The whole box and its two corners are subscribed to separately, and receive() treats the three
  // alike.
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

// Expects receive() to have written the box already, since subscribers may read it during the
// call. The pause ends with this function.
void ThreeDCoordinator::publishThreeD() {
  NotifierInserterPause const pause;
  threeD_.notifyAllExcept(*this);
}

// Indices 0 and 1 of the box are the plane coordinates and index 2 is the speed. A plane box from
// (0, 0) to (1, 1) with the interval -2 to 3 corresponds to a box from (0, 0, -2) to (1, 1, 3).
void ThreeDCoordinator::receive(Publisher& publisher) {
  trace("ThreeDCoordinator", *this, publisher);
  auto& box = threeD_.workArea_;
  auto& plane = plane_.workArea_;
  if (&publisher == &planeLower_) {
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
    // Both corners are copied whichever of the three published. Plane and interval are both
    // written before the first publication, so a subscriber to the plane already finds the
    // matching interval. One pause covers both publications.
    for (std::size_t i = 0; i < 2; ++i) {
      plane.lower_[i] = box.lower_[i];
      plane.upper_[i] = box.upper_[i];
    }
    speedInterval_.values_[0] = box.lower_[2];
    speedInterval_.values_[1] = box.upper_[2];
    NotifierInserterPause const pause;
    plane_.notifyAllExcept(*this);
    speedInterval_.notifyAllExcept(*this);
  }
}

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
  trace("SpeedCoordinator", *this, publisher);
  NotifierInserterPause const pause;
  // make() has to come before the two reads, because the interval is taken from the range it
  // recomputes.
  speedRange_.make();
  speedInterval_.values_[0] = speedRange_.minSpeed();
  speedInterval_.values_[1] = speedRange_.maxSpeed();
  speedInterval_.notifyAllExcept(*this);
}

BoundaryCoordinator::BoundaryCoordinator(Boundary<2>& boundary, WorkAreaNotifier<2>& workArea)
    : boundary_(boundary), workArea_(workArea) {
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(workArea_);
}

// The publisher is used for the trace only: corners and shape are copied together each time, so
// the boundary never mixes old and new parts of the area.
void BoundaryCoordinator::receive(Publisher& publisher) {
  trace("BoundaryCoordinator", *this, publisher);
  auto const& area = workArea_.workArea_;
  boundary_.lower_ = area.lower_;
  boundary_.upper_ = area.upper_;
  boundary_.shape_ = area.shape_;
}

ScalesCoordinator::ScalesCoordinator(Scales<2> const& scales, WorkAreaNotifier<2>& workArea,
                                     Notifier<unsigned long>& resolution)
    : scales_(scales), workArea_(workArea), resolution_(resolution) {
  subscribe(resolution_);
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(workArea_);
}

// Each of the four subscriptions leads to the same full update. The scales are held as a const
// reference, so update() must remain callable on a const object.
void ScalesCoordinator::receive(Publisher& publisher) {
  trace("ScalesCoordinator", *this, publisher);
  scales_.update();
}

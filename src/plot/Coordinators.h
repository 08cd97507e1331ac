#pragma once
// View coordinators: small subscribers that keep the work areas, the speed
// interval, the work-area boundary and the grid scales consistent. Each
// watches the settings it is built on and copies a changed value into the
// settings it serves; a copied value is published with the settings journal
// paused (for the scope of the publication, even when a subscriber throws),
// so that only the setting the user changed reaches the journal and a replay
// of that line derives the other values again.
#include <string>

#include "Subscriber.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/SpeedRange.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/Notifier.h"

// Copies the corner of a source work area that changed into a target.
class TwoDCoordinator : public Subscriber {
public:
  TwoDCoordinator(WorkAreaNotifier<2>& source, WorkAreaNotifier<2>& target);
  std::string subscriberId() const override;
  void receive(Publisher& publisher) override;

  WorkAreaNotifier<2>& source_;
  WorkAreaNotifier<2>& target_;
  Publisher& sourceLower_;
  Publisher& sourceUpper_;
};

// Keeps a state-and-speed work area equal to a plane work area times the
// speed interval, whichever side changed. A change of one corner setting of
// the state-and-speed work area (a replayed or typed corner line) is copied
// back like a change of the whole box, so that a range typed into a
// state-versus-speed window replays to the same plane box and interval.
class ThreeDCoordinator : public Subscriber {
public:
  ThreeDCoordinator(WorkAreaNotifier<3>& threeD, WorkAreaNotifier<2>& plane, Notifier<double>& speedInterval);
  std::string subscriberId() const override;
  void receive(Publisher& publisher) override;

  WorkAreaNotifier<3>& threeD_;
  WorkAreaNotifier<2>& plane_;
  Notifier<double>& speedInterval_;
  Publisher& threeDPublisher_;
  Publisher& planeLower_;
  Publisher& planeUpper_;
  Publisher& speedPublisher_;
  Publisher& threeDLower_;
  Publisher& threeDUpper_;

private:
  void publishThreeD();
};

// Recomputes the speed interval over the work area's domain when the flux
// parameters change.
class SpeedCoordinator : public Subscriber {
public:
  SpeedCoordinator(SpeedRange& speedRange, Notifier<double>& fluxParams, WorkAreaNotifier<2>& workArea,
                   Notifier<double>& speedInterval);
  std::string subscriberId() const override { return "SpeedCoordinator"; }
  void receive(Publisher& publisher) override;

  SpeedRange& speedRange_;
  Notifier<double>& fluxParams_;
  WorkAreaNotifier<2>& workArea_;
  Notifier<double>& speedInterval_;
};

// Keeps a boundary equal to the domain a work area edits (corners, shape).
class BoundaryCoordinator : public Subscriber {
public:
  BoundaryCoordinator(Boundary<2>& boundary, WorkAreaNotifier<2>& workArea);
  std::string subscriberId() const override { return "BoundaryCoordinator"; }
  void receive(Publisher& publisher) override;

  Boundary<2>& boundary_;
  WorkAreaNotifier<2>& workArea_;
};

// Recomputes the grid scales after a change of the work area or of the
// grid resolution.
class ScalesCoordinator : public Subscriber {
public:
  ScalesCoordinator(Scales<2> const& scales, WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolution);
  std::string subscriberId() const override { return "ScalesCoordinator"; }
  void receive(Publisher& publisher) override;

  Scales<2> const& scales_;
  WorkAreaNotifier<2>& workArea_;
  Notifier<unsigned long>& resolution_;
};

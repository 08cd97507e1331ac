#pragma once
#include <string>

#include "helia/Subscriber.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/Notifier.h"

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

#pragma once
#include <string>

#include "helia/Subscriber.h"
#include "numerics/conslaw/SpeedRange.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/Notifier.h"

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

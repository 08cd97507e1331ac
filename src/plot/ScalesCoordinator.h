#pragma once
#include <string>

#include "helia/Subscriber.h"
#include "numerics/basics/Scales.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/Notifier.h"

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

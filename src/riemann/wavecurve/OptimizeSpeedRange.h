#pragma once
// Sets the speed interval of the plot windows to the range of the
// characteristic speeds over the domain, and publishes it through its
// setting so that the journal line, the widgets and the windows follow. It
// stores nothing and has no picture.
#include "numerics/basics/Interval.h"
#include "numerics/conslaw/SpeedRange.h"
#include "results/Result.h"
#include "settings/Notifier.h"

class OptimizeSpeedRange : public Result {
public:
  OptimizeSpeedRange(SpeedRange& speedRange, Interval& interval, Notifier<double>& notifier)
      : speedRange_(speedRange), interval_(interval), notifier_(notifier) {}
  OptimizeSpeedRange(OptimizeSpeedRange const&) = delete;
  OptimizeSpeedRange& operator=(OptimizeSpeedRange const&) = delete;

  // The optimiser's failures propagate; the interval is then unchanged.
  void make() override;

private:
  SpeedRange& speedRange_;
  Interval& interval_;
  Notifier<double>& notifier_;
};

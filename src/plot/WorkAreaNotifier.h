#pragma once
// The setting of a work area: its two corners as one named setting that
// publishes every change of the box, with a setting for each corner.
//
// The corner settings "<name> LowerLeft Corner" and "<name> UpperRight
// Corner" are what the journal and the JSON mirror show (the controller adds
// their writers) and what a replayed line sets; the work-area notifier itself
// has no journal. A change of the whole box (`notify`) recomputes the display
// shape and publishes the lower-left setting, the upper-right setting and
// then the notifier itself; a replayed corner line publishes its corner
// setting alone, and the inner coordinator recomputes the shape for it.
#include <cstddef>
#include <string>
#include <vector>

#include "helia/Subscriber.h"
#include "plot/WorkArea.h"
#include "results/CompoundResult.h"
#include "results/NotifyResult.h"
#include "settings/Notifier.h"

template <std::size_t N>
class WorkAreaNotifier : public Notifier<VecMat::FixedVector<double, N>> {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  // Recomputes the work area's shape after a change of either corner
  // setting or of the whole box; changes no value, publishes nothing.
  class WorkAreaCoordinator : public Subscriber {
  public:
    explicit WorkAreaCoordinator(WorkAreaNotifier& notifier);
    ~WorkAreaCoordinator() override = default;
    std::string subscriberId() const override;
    void receive(Publisher& publisher) override;

  private:
    WorkAreaNotifier& notifier_;
  };

  // elementNames: the names of the N coordinates, for the corner settings.
  WorkAreaNotifier(std::string const& name, WorkArea<N>& workArea, std::vector<std::string> const& elementNames);
  WorkAreaNotifier(WorkAreaNotifier const&) = delete;
  WorkAreaNotifier& operator=(WorkAreaNotifier const&) = delete;
  ~WorkAreaNotifier() override = default;

  // Shape update, lower-left setting, upper-right setting, this notifier.
  void notify() override;
  // The same, leaving out `except` at each of the three publishers.
  void notifyAllExcept(Subscriber const& except) override;

  WorkArea<N>& workArea_;
  NotifyResult notifyResult_;
  CompoundResult compoundResult_;
  Notifier<double> lowerLeft_;
  Notifier<double> upperRight_;
  WorkAreaCoordinator coordinator_;
};

extern template class WorkAreaNotifier<2>;
extern template class WorkAreaNotifier<3>;

/*
 * Publishes a work area through three publishers, one for each corner and one for the box, which
 * are handed spans over the WorkArea's own data. New values are written there first and published
 * afterwards. The shape is derived from them, so it is recomputed before the subscribers of a
 * whole-box change are called, or by the coordinator when a corner is published alone.
 */
#include "plot/WorkAreaNotifier.h"

#include <iostream>
#include <span>

#include "helia/Debug.h"
#include "plot/PlotChannels.h"

// Needs both corner settings already constructed, which holds because coordinator_ is the last
// member of the notifier.
template <std::size_t N>
WorkAreaNotifier<N>::WorkAreaCoordinator::WorkAreaCoordinator(WorkAreaNotifier& notifier) : notifier_(notifier) {
  subscribe(notifier_.lowerLeft_);
  subscribe(notifier_.upperRight_);
  subscribe(notifier_);
}

template <std::size_t N>
std::string WorkAreaNotifier<N>::WorkAreaCoordinator::subscriberId() const {
  return "WorkAreaCoordinator for " + notifier_.publisherId();
}

template <std::size_t N>
void WorkAreaNotifier<N>::WorkAreaCoordinator::receive(Publisher& publisher) {
  if (Debug::debugging(PlotChannels::coordinator))
    std::cerr << "WorkAreaCoordinator::receive(): " << subscriberId() << " called by " << publisher.publisherId()
              << '\n';
  notifier_.workArea_.update_shape();
}

template <std::size_t N>
WorkAreaNotifier<N>::WorkAreaNotifier(std::string const& name, WorkArea<N>& workArea,
                                      std::vector<std::string> const& elementNames)
    : Notifier<DVecN>(name, std::span<DVecN>(workArea.domain_.corners_), std::vector<std::string>{"lower", "upper"}),
      workArea_(workArea), notifyResult_(*this), compoundResult_({&workArea_, &notifyResult_}),
      lowerLeft_(name + " LowerLeft Corner", std::span<double>(workArea.lower_.data(), N), elementNames),
      upperRight_(name + " UpperRight Corner", std::span<double>(workArea.upper_.data(), N), elementNames),
      coordinator_(*this) {}

template <std::size_t N>
void WorkAreaNotifier<N>::notify() {
  // Comes first so that a subscriber of the lower corner already reads the shape of the new box.
  workArea_.update_shape();
  lowerLeft_.notify();
  upperRight_.notify();
  // Qualified, since a plain notify() would call this override again without end.
  Publisher::notify();
}

template <std::size_t N>
void WorkAreaNotifier<N>::notifyAllExcept(Subscriber const& except) {
  workArea_.update_shape();
  lowerLeft_.notifyAllExcept(except);
  upperRight_.notifyAllExcept(except);
  Publisher::notifyAllExcept(except);
}

template class WorkAreaNotifier<2>;
template class WorkAreaNotifier<3>;

#pragma once
// A work-area setting together with the journal and JSON writers of its two
// corner settings: what the application object holds for each work area.
#include <cstddef>
#include <string>
#include <vector>

#include "plot/WorkAreaNotifier.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierJSON.h"

template <std::size_t N>
class WorkAreaController {
public:
  WorkAreaController(std::string const& name, WorkArea<N>& workArea, std::vector<std::string> const& elementNames)
      : notifier_(name, workArea, elementNames), lowerInserter_(notifier_.lowerLeft_),
        upperInserter_(notifier_.upperRight_), lowerJSON_(notifier_.lowerLeft_), upperJSON_(notifier_.upperRight_) {}
  WorkAreaController(WorkAreaController const&) = delete;
  WorkAreaController& operator=(WorkAreaController const&) = delete;

  WorkAreaNotifier<N>& notifier() { return notifier_; }
  operator WorkAreaNotifier<N>&() { return notifier_; }

  WorkAreaNotifier<N> notifier_;
  NotifierInserter<double> lowerInserter_;
  NotifierInserter<double> upperInserter_;
  NotifierJSON<double> lowerJSON_;
  NotifierJSON<double> upperJSON_;
};

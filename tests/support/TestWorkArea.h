#pragma once
// A work-area setting over a domain of its own, for tests that need a
// setting to subscribe to (grid values, maps, coordinators).
#include <string>

#include "plot/WorkAreaNotifier.h"

struct TestWorkArea {
  explicit TestWorkArea(Domain<2> const& d = Domain<2>(), std::string const& name = "WorkArea")
      : domain(d), area(domain), notifier(name, area, {"u", "v"}) {}
  Domain<2> domain;
  WorkArea<2> area;
  WorkAreaNotifier<2> notifier;
};

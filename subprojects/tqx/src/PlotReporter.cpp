/*
 * Keeps the settings that drawing reporters share and limits their reports by the wall clock.
 * start rebuilds the space names and resets the clock, but with no plot groups it returns before
 * touching either.
 */
#include "PlotReporter.h"

#include <omp.h>

PlotReporter::PlotReporter()
    : lastTime(omp_get_wtime()),
      plotGroups{{0}},
      axisName("x"),
      componentNames{"unknown"},
      spaceNames{"unknown-space"},
      rangeFrom(0),
      rangeTo(1),
      autoRange(true),
      interval(0.25) {}

void PlotReporter::start() {
  const std::size_t n = plotGroups.size();
  if (n == 0) return;
  spaceNames.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = i < componentNames.size() ? componentNames[i] : std::string("unknown");
    spaceNames[i] = "(" + axisName + ", " + name + ")-space";
  }
  lastTime = omp_get_wtime();
}

bool PlotReporter::timetomake() {
  const double now = omp_get_wtime();
  // With interval = 0.25 and lastTime = 10, a call at 10.25 answers false and one at 10.3 answers
  // true.
  if (now - lastTime > interval) {
    lastTime = now;
    return true;
  }
  return false;
}

void PlotReporter::spaceRange() { autoRange = true; }

void PlotReporter::spaceRange(double from, double to) {
  autoRange = false;
  rangeFrom = from;
  rangeTo = to;
}

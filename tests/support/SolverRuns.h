#pragma once
// Pieces of whole runs of the PDE solver shared by tests and benchmarks: a
// reporter that shows nothing, and the fixed-domain configuration of a run
// of given cells and steps at a Courant number about 1.
#include <utility>
#include <vector>

#include "tqx/PlotReporter.h"
#include "tqx/RiemannProblemConfig.h"

class NullPlotReporter : public PlotReporter {
public:
  bool timetomake() override { return false; }
  void make(std::vector<std::vector<double>> const&, std::vector<double> const&, double, bool) override {}
  void finish() override {}
};

// Domain [-0.2, 2], the given steps and no convergence test.
inline RiemannProblemConfig fixedDomainRun(std::vector<double> left, std::vector<double> right, unsigned long cells,
                                           unsigned long steps) {
  RiemannProblemConfig c;
  c.autoDomain = false;
  c.leftState = std::move(left);
  c.rightState = std::move(right);
  c.xLeft = -0.2;
  c.xRight = 2.0;
  c.nPoints = cells;
  c.dxFromPoints = true;
  c.finalTime = 0.5 * 2.2 / static_cast<double>(cells - 1) * static_cast<double>(steps);
  c.nSteps = steps + 1;
  c.dtFromSteps = true;
  c.convergenceInterval = 1e30;
  return c;
}

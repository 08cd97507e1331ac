// The closed-form transitional plane of the three-phase model on a real
// application object's transitional results, at equal viscosities and at
// the law's defaults, beside the shock completion that each of its map
// points needs (ShockWave<2>::set_from_ref_opp_sense on the same pairs).
//
// Target, read from one run: the plane's time per map point (interior and
// end lists) at most twice the time of one shock completion.
#include <cstdio>
#include <iostream>
#include <vector>

#include "BestOf.h"
#include "InProcessRun.h"
#include "StreamCapture.h"
#include "TamsinConsLaw.h"
#include "TransitionalPlane.h"

namespace {

struct PlaneFigures {
  std::size_t points;
  double planeMs;
  double shocksMs;
};

std::size_t mapPoints(ZUL& zul) {
  std::size_t n = zul.transitionalInterior.points().size();
  for (auto const& list : zul.transitionalBoundary.curves()) n += list.size();
  return n;
}

PlaneFigures measure(ZUL& zul, TamsinConsLaw& law) {
  TamsinSecBifBaseLine const baseLine = TamsinSecBifBaseLine::GasBaseLine_GD;
  TransitionalPlane plane(zul.transitionalInterior, zul.transitionalBoundary, law, zul.scales, zul.sense.value_,
                          baseLine);
  PlaneFigures f{};
  f.planeMs = bestOf(20, [&] { plane.make(); });
  f.points = mapPoints(zul);
  // The same pairs of states, completed again.
  std::vector<ShockWave<2>> shocks;
  for (auto const& p : zul.transitionalInterior.points()) shocks.push_back(p);
  for (auto const& list : zul.transitionalBoundary.curves())
    for (auto const& p : list) shocks.push_back(p);
  f.shocksMs = bestOf(20, [&] {
    for (ShockWave<2>& s : shocks) s.set_from_ref_opp_sense(law, zul.scales, Family::Transitional);
  });
  return f;
}

void report(char const* name, PlaneFigures const& f) {
  double const perPoint = 1e6 * f.planeMs / f.points;
  double const perShock = 1e6 * f.shocksMs / f.points;
  std::printf("%-22s %8zu points  plane %8.3f ms (%7.1f ns/point)  shocks %8.3f ms (%7.1f ns/shock)  ratio %.2f "
              "(target <= 2)\n",
              name, f.points, f.planeMs, perPoint, f.shocksMs, perShock, perPoint / perShock);
}

}  // namespace

int main() {
  auto run = inprocess::start();
  auto& law = dynamic_cast<TamsinConsLaw&>(run->zul.consLaw);
  law.grw() = law.gro() = law.grg() = 0.0;

  StreamCapture err(std::cerr);
  PlaneFigures const defaults = measure(run->zul, law);
  law.muw() = law.muo() = law.mug() = 1.0;
  PlaneFigures const equal = measure(run->zul, law);
  std::string const errors = err.str();

  report("Plane, defaults", defaults);
  report("Plane, equal visc.", equal);
  if (!errors.empty()) std::printf("standard error:\n%s", errors.c_str());
  return 0;
}

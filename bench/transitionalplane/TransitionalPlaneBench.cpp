// The closed-form transitional plane of the three-phase model on a real
// application object's transitional results, at equal viscosities and at
// the law's defaults, beside the shock completion that each of its map
// points needs (ShockWave<2>::set_from_ref_opp_sense on the same pairs).
//
// Target, read from one run: the plane's time per map point (interior and
// end lists) at most twice the time of one shock completion.
//
// Also measured (no target): one transitional wave group between the
// crossings of real left and right wave curves with the gas line (ratio
// 0.5): closed-form fans and a characteristic shock, and a numerically
// integrated fast rarefaction and a shock.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "BestOf.h"
#include "InProcessRun.h"
#include "StreamCapture.h"
#include "TamsinConsLaw.h"
#include "TransitionalPlane.h"
#include "TransitionalWaveGroup.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "app/ZUL.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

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

// The group between the crossings of the wave curves of UL and UR; its
// time and its number of points.
std::pair<double, std::size_t> waveGroup(ZUL& zul, TamsinConsLaw& law, V2 UL, V2 UR) {
  std::ostringstream commands;
  commands << "Left Wave Curve at point: " << UL << "\nRight Wave Curve at point: " << UR << "\n";
  inprocess::run(commands.str());
  TamsinSecBifLine line(law, TamsinSecBifBaseLine::GasBaseLine_GD, true);
  line.make();
  V2 guessL = line.getPoint(0.25), guessR = line.getPoint(0.42), outL, outR;
  WaveCurveSecBifLinesIntersection left(law, zul.scales, zul.leftWaveCurve, guessL, outL);
  WaveCurveSecBifLinesIntersection right(law, zul.scales, zul.rightWaveCurve, guessR, outR);
  left.make();
  right.make();
  TransitionalWaveGroup group(law, zul.scales, zul.orbitBoundary, zul.speedInterval, left, right,
                              zul.rarefactionOrbitConfig, zul.rarefactionCurveAttributes.value_,
                              zul.waveCurveProjection.value_);
  double const ms = bestOf(20, [&] { group.make(); });
  return {ms, group.states().size()};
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
  law.muw() = law.muo() = 0.3;
  law.mug() = 1.2;
  inprocess::run("Left WorkArea Resol.: 2 33 33\nRight WorkArea Resol.: 2 33 33\n");
  auto const fans = waveGroup(run->zul, law, VecMat::makeVector(0.02, 0.15), VecMat::makeVector(0.2, 0.3));
  auto const rarefaction = waveGroup(run->zul, law, VecMat::makeVector(0.02, 0.15), VecMat::makeVector(0.4, 0.2));
  std::string const errors = err.str();

  report("Plane, defaults", defaults);
  report("Plane, equal visc.", equal);
  std::printf("%-22s %8zu points  group %8.1f us\n", "Group, fans + shock", fans.second, 1e3 * fans.first);
  std::printf("%-22s %8zu points  group %8.1f us\n", "Group, rar. + shock", rarefaction.second,
              1e3 * rarefaction.first);
  if (!errors.empty()) std::printf("standard error:\n%s", errors.c_str());
  return 0;
}

// The transitional map of the three-phase law (its defaults, the saturation
// triangle at 127^2 grid points, the section line v = 0.4), timed in one run:
//   1. each map sample near (0.2, 0.3) as the interior computes it: a
//      stand-alone saddle-saddle connection from the result factory (its
//      own locus, the nearest transitional point to the guess (0.47, 0.42),
//      the search and its bisection);
//   2. the same sample's classified Hugoniot locus alone, and its
//      saddle-saddle search alone on that locus (the nearest point and the
//      connection's make);
//      target: a sample costs at most 1.2 times its locus plus its search;
//   3. one saddle to saddle-node search between two samples (reported).
// Each figure is the best of several repetitions (milliseconds), with the
// integrator CVODEJacobian.
#include <cstdio>
#include <memory>
#include <vector>

#include "ShockRun.h"
#include "TamsinConsLaw.h"
#include "loci/StandaloneHugoniot.h"
#include "numerics/basics/Interval.h"
#include "orbits/connections/SSNConnection.h"
#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/StandaloneSSNConnection.h"
#include "orbits/transitional/TransMapPoint.h"
#include "orbits/transitional/TransitionalInterior.h"
#include "settings/EnumIO.h"

namespace {
using shockrun::bestOf;
using shockrun::V2;
using shockrun::v2;
char const* statusName(TransitionalStatus s) {
  return EnumIO<TransitionalStatus>::enum_names().at(static_cast<std::size_t>(s)).c_str();
}
}  // namespace

int main() {
  TamsinConsLaw law;
  shockrun::Run setup(law, 127);
  Boundary<2> const& boundary = setup.boundary;
  Scales<2> const& scales = setup.scales;
  FactoryShared<Result, UnrecognizedResult>& factory = setup.factory;
  ProfileODEConfig<2>& config = setup.config;
  config.odeIntegrator = ODEIntegrator::CVODEJacobian;
  CurveAttributes attributes;
  Projection projection = Projection::Left;
  Interval speeds;
  speeds.lower() = -10;
  speeds.upper() = 10;
  Line<2> section;
  section.first_ = v2(0, 0.4);
  section.second_ = v2(0.6, 0.4);
  section.make();
  ShockWave<2> shock;
  factory.enroll<StandaloneHugoniot<2>>("Hugoniot", factory, setup.calcMode, law, setup.scales, setup.grid,
                                        attributes, projection, speeds);
  factory.enroll<StandaloneSSConnection<2>>("SSConnection", factory, law, scales, boundary, config, attributes,
                                            section, shock);
  factory.enroll<StandaloneSSNConnection<2>>("SSNConnection", factory, law, scales, config, shock);

  V2 const guess = v2(0.47, 0.42);
  double sampleTotal = 0.0, partsTotal = 0.0;
  std::vector<TransMapPoint<2>> samples;
  for (V2 const ref : {v2(0.2, 0.3), v2(0.21, 0.3), v2(0.2, 0.31), v2(0.19, 0.29)}) {
    // 1. The sample as the interior makes it.
    TransMapPoint<2> point;
    double const sampleTime = bestOf(5, [&] {
      point = TransMapPoint<2>();
      point.refState_ = ref;
      TransitionalInterior<2>::hasSSConnection(factory, point, guess);
    });
    samples.push_back(point);
    // 2. Its locus alone, then its search alone on that locus.
    // (a locus of its own at every repetition, as every sample has one)
    std::shared_ptr<StandaloneHugoniot<2>> locus;
    double const locusTime = bestOf(5, [&] {
      locus = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(factory.create("Hugoniot"));
      locus->setRefState(ref);
      locus->setSense(Sense::Forward);
      locus->make();
    });
    V2 searchGuess = guess, closest(0.0);
    ClosestFamilyPoint<2> nearest("Hugoniot", locus->classification(), scales, locus->inputRefState(), searchGuess,
                                  closest, ViscSignsType::Transitional);
    ShockWave<2> searchShock;
    SSConnection<2> search(factory, nearest, law, locus->inputRefState(), locus->inputSense(), scales, boundary,
                           config, attributes, section, searchShock);
    double const searchTime = bestOf(5, [&] {
      nearest.make();
      search.make();
    });
    double const ratio = sampleTime / (locusTime + searchTime);
    sampleTotal += sampleTime;
    partsTotal += locusTime + searchTime;
    std::printf("sample %.3g %.3g: %.3f ms (%s), its locus %.3f ms + its search %.3f ms (%s): %.2f times "
                "(target <= 1.2: %s)\n",
                ref[0], ref[1], sampleTime,
                EnumIO<TransClassification>::enum_names().at(static_cast<std::size_t>(point.kind_)).c_str(),
                locusTime, searchTime,
                statusName(search.status_), ratio, ratio <= 1.2 ? "met" : "MISSED");
  }
  double const ratio = sampleTotal / partsTotal;
  std::printf("all samples: %.3f ms, their loci and searches %.3f ms: %.2f times (target <= 1.2: %s)\n", sampleTotal,
              partsTotal, ratio, ratio <= 1.2 ? "met" : "MISSED");

  // 3. A saddle to saddle-node search between the first and a far sample.
  Sense sense = Sense::Forward;
  V2 prev = v2(0.2, 0.3), next = v2(0.3, 0.2), ssnGuess = samples.front().oppState_;
  SSNConnection<2> ssn(factory, law, scales, sense, prev, next, ssnGuess, config, shock);
  double const ssnTime = bestOf(1, [&] { ssn.make(); });
  std::printf("saddle to saddle-node search from %.3g %.3g to %.3g %.3g: %.3f ms (%s)\n", prev[0], prev[1], next[0],
              next[1], ssnTime, statusName(ssn.status_));
  return 0;
}

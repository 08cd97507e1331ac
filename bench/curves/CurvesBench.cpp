// The fundamental curves of states of the three-phase law (defaults without
// gravity) in the saturation triangle, timed in one run against what they
// are made of, on n x n grids (n = 127, 255), on one thread and on all
// (through the parallel-loop helper's thread count):
//   1. the shock curve (`ShockCurve<2>::make`: a classified Hugoniot locus
//      made by name, its change-point types, the selection of the Lax
//      shocks of the family, the orientation and the pictures) against the
//      classified locus alone (`StandaloneHugoniot<2>::make` of the same
//      state and sense, on the same warm grid values);
//      target: the shock curve costs at most 1.2 times the locus;
//   2. the rarefaction curves (`RarefactionCurve<2>::make`: the orbit, its
//      speeds and the picture) against their bare orbits
//      (`RarefactionOrbit<2>::makeOrbit` from the same states, with the same
//      configuration and criteria);
//      target: the curves cost at most 1.2 times the orbits;
//   3. the composite curve of the slow forward rarefaction (reported), on
//      the application's speed grid of the extensions.
// Each figure is the best of several repetitions (milliseconds).
#include <omp.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BestOf.h"
#include "helia/ParallelLoop.h"
#include "TamsinConsLaw.h"
#include "results/Factory.h"
#include "plot/WorkAreaNotifier.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/wavecurve/CompositeCurve.h"
#include "riemann/wavecurve/RarefactionCurve.h"
#include "riemann/wavecurve/ShockCurve.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "loci/StandaloneHugoniot.h"
#include "settings/Defaults.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
V2 v2(double a, double b) { return VecMat::makeVector(a, b); }

struct Start {
  Family family;
  Sense sense;
  V2 state;
};

struct Run {
  explicit Run(unsigned long n)
      : grid(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        speedGrid(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                            Shape::Rectangular),
                  VecMat::FixedVector<unsigned long, 1>(DEFAULT_N_POINTS_1D()),
                  VecMat::FixedVector<unsigned long, 1>(0ul)),
        scales(grid),
        values(law, grid, notifier),
        config(singular, domain, boundary),
        rarefaction(law, boundary, scales, config, interval, refState, family, sense, attributes, projection, extra,
                    inflection),
        shock(factory, law, scales, refState, family, sense, attributes, projection, interval),
        composite(law, scales, grid, speedGrid, interval, rarefaction, projection, signsChoice, attributes,
                  parallelMode, exclusionFactor) {
    law.grw() = law.gro() = law.grg() = 0.0;
    interval.lower() = -10;
    interval.upper() = 10;
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values,
                                                             parallelMode, algorithm);
    factory.enroll<StandaloneHugoniot<2>>("Hugoniot", factory, calcMode, law, scales, grid, attributes, projection,
                                          interval);
  }

  TamsinConsLaw law;
  Domain<2> domain{v2(0, 0), v2(1, 1), Shape::Triangular};
  Boundary<2> boundary{domain};
  Grid<2> grid;
  Grid<1> speedGrid;
  Scales<2> scales;
  Domain<2> areaDomain{domain};
  WorkArea<2> area{areaDomain};
  WorkAreaNotifier<2> notifier{"WorkArea", area, {"sw", "so"}};
  ConsLawGridValues<2> values;
  std::vector<V2> singular;
  OrbitConfig<2> config;
  Interval interval;
  ParallelMode parallelMode = ParallelMode::Parallel;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  CalcMode calcMode = CalcMode::General;
  FactoryShared<Result, UnrecognizedResult> factory;
  V2 refState = v2(0.2, 0.3);
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Left;
  SignsChoice signsChoice = SignsChoice::All;
  double exclusionFactor = DEFAULT_EXCLUSION_FACTOR_3D();
  Orbit<2>::CriteriaList extra;
  bool inflection = true;
  RarefactionCurve<2> rarefaction;
  ShockCurve<2> shock;
  CompositeCurve<2> composite;
};

char const* verdict(double ratio) { return ratio <= 1.2 ? "met" : "MISSED"; }

}  // namespace

int main() {
  int const repetitions = 15;
  std::vector<Start> const starts{{Family::Fast, Sense::Forward, v2(0.1, 0.15)},
                                  {Family::Slow, Sense::Forward, v2(0.5, 0.15)},
                                  {Family::Slow, Sense::Backward, v2(0.2, 0.55)},
                                  {Family::Slow, Sense::Forward, v2(0.2, 0.3)}};
  for (unsigned long n : {127ul, 255ul}) {
    for (int threads : {1, omp_get_num_procs()}) {
      ParallelLoop::ThreadCount const count(threads);
      Run run(n);
      // The grid values are filled once, by a first locus.
      run.shock.make();

      // 1. The shock curves of both senses against their loci.
      std::size_t shockPoints = 0;
      double const shockTime = bestOf(repetitions, [&] {
        shockPoints = 0;
        for (Sense s : {Sense::Forward, Sense::Backward}) {
          run.sense = s;
          run.shock.make();
          for (auto const& line : run.shock.curve()) shockPoints += line.size();
        }
      });
      std::size_t locusPoints = 0;
      double const locusTime = bestOf(repetitions, [&] {
        locusPoints = 0;
        for (Sense s : {Sense::Forward, Sense::Backward}) {
          auto locus = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(run.factory.create("Hugoniot"));
          locus->setRefState(run.refState);
          locus->setSense(s);
          locus->make();
          for (auto const& line : locus->plCurve()) locusPoints += line.size();
        }
      });
      double const shockRatio = shockTime / locusTime;
      std::printf("n = %lu, %d thread(s): shock curves %.3f ms (%zu points) against their classified loci %.3f ms "
                  "(%zu points): %.2f times (target <= 1.2: %s)\n",
                  n, threads, shockTime, shockPoints, locusTime, locusPoints, shockRatio, verdict(shockRatio));

      // 2. The rarefaction curves against their bare orbits, repeated so
      // that a measurement is well above the clock's resolution.
      int const rounds = 20;
      std::size_t curvePoints = 0;
      double const curveTime = bestOf(repetitions, [&] {
        curvePoints = 0;
        for (int r = 0; r < rounds; ++r)
          for (Start const& s : starts) {
            run.refState = s.state;
            run.family = s.family;
            run.sense = s.sense;
            run.rarefaction.make();
            curvePoints += run.rarefaction.states().size();
          }
      });
      std::size_t orbitPoints = 0;
      double const orbitTime = bestOf(repetitions, [&] {
        orbitPoints = 0;
        for (int r = 0; r < rounds; ++r)
          for (Start const& s : starts) {
            RarefactionOrbit<2> orbit(run.law, run.boundary, run.scales, s.family, s.sense, run.config, run.extra,
                                      run.inflection);
            orbit.orbitState().setUp(s.state, s.state, s.state, 0.0, run.config.stepSize, 0);
            orbit.backward = s.sense == Sense::Backward;
            orbit.makeOrbit();
            orbitPoints += orbit.points().size();
          }
      });
      double const curveRatio = curveTime / orbitTime;
      std::printf("n = %lu, %d thread(s): rarefaction curves %.3f ms (%zu points) against their bare orbits %.3f ms "
                  "(%zu points): %.2f times (target <= 1.2: %s)\n",
                  n, threads, curveTime, curvePoints, orbitTime, orbitPoints, curveRatio, verdict(curveRatio));

      // 3. The composite curve of the slow forward rarefaction of (0.2, 0.3).
      run.refState = v2(0.2, 0.3);
      run.family = Family::Slow;
      run.sense = Sense::Forward;
      run.rarefaction.make();
      std::size_t compositePoints = 0;
      double const compositeTime = bestOf(repetitions, [&] {
        run.composite.make();
        compositePoints = 0;
        for (auto const& line : run.composite.plCurve()) compositePoints += line.size();
      });
      std::printf("n = %lu, %d thread(s): composite curve %.3f ms (%zu points)\n", n, threads, compositeTime,
                  compositePoints);
    }
  }
  return 0;
}

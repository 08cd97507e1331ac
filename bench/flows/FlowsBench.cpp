// Grid flows and isoclines of a three-phase shock (the law's defaults, the
// saturation triangle), timed in one run and compared:
//   1. profile and rarefaction flows at resolutions 25^2 and 50^2, against
//      integrating the same curves as plain orbits from the same seeds;
//      target: a flow costs at most 1.3 times its plain orbits;
//   2. an isocline of the profile field on 127^2 and 255^2 grids, serial and
//      parallel, against the Hugoniot locus on the same grid; target: at
//      most 1.5 times the locus;
//   3. the flux error flow at 25^2 (time only).
// Each figure is the best of several repetitions (milliseconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "../BestOf.h"
#include "TamsinConsLaw.h"
#include "commands/Factory.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/ConsLawErrorFlow.h"
#include "orbits/Isocline.h"
#include "orbits/ProfileFlow.h"
#include "orbits/RarefactionFlow.h"
#include "riemann/contour/FourthOrderCentralDifference.h"
#include "plot/WorkAreaNotifier.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/wavecurve/StandaloneContourUnclassifiedHugoniot.h"
#include "riemann/wavecurve/StandaloneEquilibria.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
V2 v2(double a, double b) { return VecMat::makeVector(a, b); }

// Everything the computations need, for one grid resolution.
struct Run {
  explicit Run(TamsinConsLaw const& l, unsigned long n)
      : law(l),
        domain(v2(0, 0), v2(1, 1), Shape::Triangular),
        boundary(domain),
        grid(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid),
        workDomain(domain),
        area(workDomain),
        notifier("WorkArea", area, {"sw", "so"}),
        values(law, grid, notifier),
        config(singular, domain, boundary, viaShockSpeed, viscosityType, adjugate) {
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values,
                                                             parallelMode, algorithm);
    factory.enroll<StandaloneEquilibria<2>>("Equilibria", factory, calcMode, law, scales);
  }
  TamsinConsLaw const& law;
  Domain<2> domain;
  Boundary<2> boundary;
  Grid<2> grid;
  Scales<2> scales;
  Domain<2> workDomain;
  WorkArea<2> area;
  WorkAreaNotifier<2> notifier;
  ConsLawGridValues<2> values;
  FactoryShared<Result, UnrecognizedResult> factory;
  ParallelMode parallelMode = ParallelMode::Serial;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  CalcMode calcMode = CalcMode::General;
  std::vector<V2> singular;
  bool viaShockSpeed = false;
  ViscosityMatrixType viscosityType = ViscosityMatrixType::Identity;
  AdjugateChoice adjugate = AdjugateChoice::UseInverse;
  ProfileODEConfig<2> config;
};


// The forward and backward orbits of every seed of a made flow, integrated
// as plain orbits with the flow's own orbit object.
double plainOrbits(Flow<2> const& flow, Orbit<2>& orbit, double step) {
  std::vector<V2> seeds;
  bool first = true;
  for (auto const& c : flow.curves()) {
    if (first && !c.empty()) seeds.push_back(c.front());
    first = !first;
  }
  return bestOf(3, [&] {
    for (V2 const& s : seeds)
      for (double dt : {step, -step}) {
        orbit.orbitState().setUp(s, s, s, 0.0, dt, 0);
        orbit.backward = false;
        orbit.makeOrbit();
      }
  });
}

}  // namespace

int main() {
  TamsinConsLaw law;
  V2 ref = v2(0.2, 0.3);
  V2 G0, F0, G1, F1;
  accumulationAndFlux(law, ref, G0, F0);
  accumulationAndFlux(law, v2(0.5, 0.3), G1, F1);
  double speed = ShockExpression<2>::get(G0, G1, F0, F1);
  CurveAttributes attributes;
  Line<2> section;
  bool sectionOn = false;

  std::printf("Orbit flows (target: flow / plain orbits <= 1.3)\n");
  for (unsigned long r : {25ul, 50ul}) {
    Run run(law, 127);
    run.config.stepSize = 0.01;
    VecMat::FixedVector<unsigned long, 2> resolution = VecMat::makeVector(r, r);
    ProfileFlow<2> flow(run.factory, law, run.boundary, run.scales, run.grid, run.config, attributes, ref, speed,
                        section, sectionOn, resolution);
    double const flowTime = bestOf(3, [&] { flow.make(); });
    ProfileODE<2>& profile = const_cast<ProfileODE<2>&>(flow.profile());
    double const plain = plainOrbits(flow, profile.orbit(), run.config.stepSize);
    std::printf("  profile %lu^2: flow %.1f ms (%zu curves), plain %.1f ms, ratio %.2f (%s)\n", r, flowTime,
                flow.curves().size(), plain, flowTime / plain, flowTime / plain <= 1.3 ? "met" : "MISSED");
    Family family = Family::Slow;
    Projection projection = Projection::Left;
    RarefactionFlow<2> rflow(law, run.grid, run.boundary, run.scales, resolution, run.config, family, attributes,
                             projection);
    double const rTime = bestOf(3, [&] { rflow.make(); });
    Sense sense = Sense::Forward;
    Orbit<2>::CriteriaList extra;
    bool inflection = false;
    RarefactionOrbit<2> rorbit(law, run.boundary, run.scales, family, sense, run.config, extra, inflection);
    std::vector<V2> seeds;
    bool first = true;
    for (auto const& c : rflow.curves()) {
      if (first && !c.empty()) seeds.push_back(c.front());
      first = !first;
    }
    double const rPlain = bestOf(3, [&] {
      for (V2 const& s : seeds)
        for (Sense se : {Sense::Forward, Sense::Backward}) {
          sense = se;
          rorbit.orbitState().setUp(s, s, s, 0.0, se == Sense::Forward ? 0.01 : -0.01, 0);
          rorbit.backward = false;
          rorbit.makeOrbit();
        }
    });
    std::printf("  rarefaction %lu^2: flow %.1f ms (%zu curves), plain %.1f ms, ratio %.2f (%s)\n", r, rTime,
                rflow.curves().size(), rPlain, rTime / rPlain, rTime / rPlain <= 1.3 ? "met" : "MISSED");
  }

  std::printf("Isoclines (target: isocline / Hugoniot locus <= 1.5)\n");
  for (unsigned long n : {127ul, 255ul}) {
    Run run(law, n);
    StandaloneContourUnclassifiedHugoniot<2> locus(law, run.values, run.parallelMode, run.algorithm);
    locus.ownRefState() = ref;
    locus.make();
    double const locusTime = bestOf(5, [&] { locus.make(); });
    ProfileODEJet<2> jet(law, ref, speed, run.viscosityType, run.adjugate);
    std::uint64_t component = 0;
    for (ParallelMode mode : {ParallelMode::Serial, ParallelMode::Parallel}) {
      Isocline<2> isocline(jet, run.grid, component, mode);
      double const t = bestOf(5, [&] { isocline.make(); });
      std::printf("  %lu^2 %s: isocline %.2f ms (%zu curves), locus %.2f ms, ratio %.2f (%s)\n", n,
                  mode == ParallelMode::Serial ? "one thread" : "all threads", t, isocline.curves().size(),
                  locusTime, t / locusTime, t / locusTime <= 1.5 ? "met" : "MISSED");
    }
  }

  {
    Run run(law, 127);
    TamsinConsLaw errorLaw;
    VecMat::FixedVector<unsigned long, 2> resolution = VecMat::makeVector(25ul, 25ul);
    FourthOrderCentralDifference rule;
    V2 h = v2(1e-3, 1e-3);
    unsigned order = 0;
    FieldMode fieldMode = FieldMode::Flux;
    MatrixEntry entry = MatrixEntry::E11;
    TensorEntry tensor{};
    ParallelMode mode = ParallelMode::Parallel;
    ConsLawErrorFlow<2> flow(run.grid, resolution, run.boundary, errorLaw, rule, h, order, fieldMode, entry, tensor,
                             mode);
    double const t = bestOf(1, [&] { flow.make(); });
    std::printf("Error flow 25^2 on a 127^2 grid: %.1f ms (%zu curves)\n", t, flow.flow().curves().size());
  }
  return 0;
}

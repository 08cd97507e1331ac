// Grid flows and isoclines of a three-phase shock (the law's defaults, the
// saturation triangle), timed in one run and compared:
//   1. profile and rarefaction flows at resolutions 25^2 and 50^2, against
//      integrating the same curves as plain orbits from the same seeds;
//      target: a flow costs at most 1.3 times its plain orbits;
//   2. an isocline of the profile field on 127^2, 255^2 and 511^2 grids,
//      with one thread and with all, against the Hugoniot locus on the same
//      grid; target: at most 1.5 times the locus;
//   3. the flux error flow at 25^2 (time only).
// Each figure is the best of several repetitions (milliseconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ShockRun.h"
#include "TamsinConsLaw.h"
#include "results/Factory.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/ConsLawErrorFlow.h"
#include "orbits/Isocline.h"
#include "orbits/IsoclineJet.h"
#include "helia/ParallelLoop.h"
#include "riemann/contour/SignChangesBasic.h"
#include "orbits/ProfileFlow.h"
#include "orbits/RarefactionFlow.h"
#include "riemann/contour/FourthOrderCentralDifference.h"
#include "plot/WorkAreaNotifier.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "orbits/StandaloneEquilibria.h"

namespace {

using shockrun::bestOf;
using shockrun::Run;
using shockrun::v2;
using shockrun::V2;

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

  // The isocline's cost is the scan (the profile field at every node of
  // the triangle, then a sign test per cell), which grows with the nodes,
  // plus the cell solving and joining along the curve, which grows with its
  // length: at these sizes the second part is a large share, so the time
  // grows less than the node count. "Parallel Mode" does not choose the
  // threads of the contouring engine; the thread count does.
  std::printf("Isoclines (target: isocline / Hugoniot locus <= 1.5)\n");
  for (unsigned long n : {127ul, 255ul, 511ul}) {
    Run run(law, n);
    StandaloneContourUnclassifiedHugoniot<2> locus(law, run.values, run.parallelMode, run.algorithm);
    locus.ownRefState() = ref;
    ProfileODEJet<2> jet(law, ref, speed, run.viscosityType, run.adjugate);
    std::uint64_t component = 0;
    double const nodes = static_cast<double>(n * (n + 1) / 2);
    for (bool oneThread : {true, false}) {
      std::optional<ParallelLoop::ThreadCount> count;
      if (oneThread) count.emplace(1);
      locus.make();
      double const locusTime = bestOf(5, [&] { locus.make(); });
      Isocline<2> isocline(jet, run.grid, component, run.parallelMode);
      double const t = bestOf(5, [&] { isocline.make(); });
      IsoclineJet<2> const field(jet, component);
      NullExclusion<2> const none;
      double const scan = bestOf(5, [&] {
        SignChangesJet<2> signs(field, run.grid, none);
        signs.make();
      });
      std::printf("  %lu^2 %s: isocline %.3f ms (scan %.3f ms = %.1f ns per node, cells %.3f ms; %zu curves), "
                  "locus %.3f ms, ratio %.2f (%s)\n",
                  n, oneThread ? "one thread" : "all threads", t, scan, 1e6 * scan / nodes, t - scan,
                  isocline.curves().size(), locusTime, t / locusTime, t / locusTime <= 1.5 ? "met" : "MISSED");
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

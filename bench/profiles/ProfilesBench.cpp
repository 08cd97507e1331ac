// The viscous-profile computations of a three-phase shock (the law's
// defaults, the saturation triangle), timed in one run and compared:
//   1. at 127^2 and 255^2 grid points: making the Hugoniot locus of the
//      reference state, then the equilibria of the shock on that made locus;
//      target: the equilibria cost under 10 % of the locus;
//   2. the invariant manifolds of all the shock's equilibria, against the
//      same branches integrated as plain profile orbits from the same
//      starts with the same time signs; target: the manifold machinery
//      (eigen-directions, flow tests, criteria) adds under 20 % once the
//      equilibria of the shock are known (the first make, which computes
//      them, is reported beside);
//   3. one profile orbit through a state, with CVODEJacobian and RungeKutta.
// Each figure is the best of several repetitions (milliseconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "ShockRun.h"
#include "TamsinConsLaw.h"
#include "results/Factory.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/Equilibria.h"
#include "orbits/InvariantManifolds.h"
#include "orbits/ProfileODE.h"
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

}  // namespace

int main() {
  TamsinConsLaw law;
  V2 const ref = v2(0.2, 0.3);
  V2 G0, F0, G1, F1;
  accumulationAndFlux(law, ref, G0, F0);
  accumulationAndFlux(law, v2(0.5, 0.3), G1, F1);
  double const speed = ShockExpression<2>::get(G0, G1, F0, F1);

  std::printf("Equilibria of the shock from (0.2, 0.3) with speed %.6g\n", speed);
  for (unsigned long n : {127ul, 255ul}) {
    Run run(law, n);
    StandaloneContourUnclassifiedHugoniot<2> locus(law, run.values, run.parallelMode, run.algorithm);
    locus.ownRefState() = ref;
    locus.make();  // fills the grid values once, as the application's first locus does
    double const locusTime = bestOf(5, [&] { locus.make(); });
    std::list<std::list<ConsPoint<2>>> empty;
    CalcMode mode = CalcMode::General;
    CalcModeSelector<std::list<std::list<ConsPoint<2>>>> curves{locus.cCurve_, empty, mode};
    std::vector<ConsPoint<2>> out;
    double s = speed;
    V2 r = ref;
    Equilibria<2, ConsPoint<2>> equilibria(law, run.scales, curves, r, s, out);
    double const equilibriaTime = bestOf(20, [&] { equilibria.make(); });
    double const ratio = equilibriaTime / locusTime;
    std::printf("  %lu^2: locus %.3f ms, equilibria on it %.3f ms (%zu found): %.1f %% of the locus (target < 10 %%: %s)\n",
                n, locusTime, equilibriaTime, out.size(), 100 * ratio, ratio < 0.10 ? "met" : "MISSED");
  }

  // The manifolds of every equilibrium of the shock, and the same branches
  // as plain profile orbits.
  {
    Run run(law, 127);
    run.config.odeIntegrator = ODEIntegrator::CVODEJacobian;
    auto eq = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(run.factory.create("Equilibria"));
    eq->StandaloneEquilibria_pbase<2>::refState = ref;
    eq->StandaloneEquilibria_pbase<2>::speed = speed;
    eq->make();
    std::vector<ClassPoint<2>> list;
    for (auto const& p : eq->equilibria) list.push_back(ClassPoint<2>(p.coords_, speed));
    CurveAttributes attributes;
    V2 r = ref;
    double s = speed;
    InvariantManifolds<2> manifolds(run.factory, law, run.boundary, run.scales, run.config, attributes, r, s, list);
    // The first make also computes the equilibria the branches stop at;
    // later makes for the same shock reuse them.
    double const firstTime = bestOf(1, [&] { manifolds.make(); });
    std::size_t const branches = manifolds.manifold().orbitList().size();
    std::vector<V2> starts;
    std::vector<int> signs;
    for (std::size_t i = 0; i < branches; ++i) {
      starts.push_back(manifolds.manifold().orbitList()[i].front());
      auto const c = manifolds.manifold().colorList()[i];
      signs.push_back(c.r == plenar::Color::DARKVIOLET.r && c.g == plenar::Color::DARKVIOLET.g ? 1 : -1);
    }
    manifolds.store(false);
    double const manifoldTime = bestOf(5, [&] {
      manifolds.make();
      manifolds.store(false);
    });
    Orbit<2>::CriteriaList extra;
    ProfileODEOrbit<2> plain(run.factory, law, run.boundary, run.scales, r, s, run.config, extra);
    plain.initJet(false);
    std::size_t points = 0;
    double const plainTime = bestOf(5, [&] {
      points = 0;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        plain.orbitState().setUp(starts[i], starts[i], starts[i], 0.0, signs[i] * run.config.stepSize, 0);
        plain.backward = signs[i] < 0;
        plain.makeOrbit();
        points += plain.points().size();
      }
    });
    double const overhead = manifoldTime / plainTime - 1.0;
    std::printf("Manifolds of %zu equilibria: %zu branches, %zu points; manifolds %.3f ms (first make, with the "
                "equilibria: %.3f ms), plain orbits %.3f ms: the machinery adds %.1f %% (target < 20 %%: %s)\n",
                list.size(), branches, points, manifoldTime, firstTime, plainTime, 100 * overhead,
                overhead < 0.20 ? "met" : "MISSED");
  }

  // One profile orbit through a state, both ways.
  for (ODEIntegrator integrator : {ODEIntegrator::CVODEJacobian, ODEIntegrator::RungeKutta}) {
    Run run(law, 127);
    run.config.odeIntegrator = integrator;
    CurveAttributes attributes;
    V2 r = ref;
    double s = speed;
    Line<2> section;
    bool sectionOn = false;
    Orbit<2>::CriteriaList extra;
    ProfileODE<2> profile(run.factory, law, run.boundary, run.scales, run.config, attributes, r, s, section,
                          sectionOn, extra);
    V2 start = v2(0.3, 0.35);
    ProfileOrbit<2> orbit(profile, start);
    orbit.make();
    double const total = bestOf(5, [&] { orbit.make(); });
    // The same two halves without the profile's set-up (the equilibria).
    double const halves = bestOf(5, [&] {
      orbit.makeHalfOrbit(1);
      orbit.makeHalfOrbit(-1);
    });
    std::size_t points = 0;
    for (auto const& o : profile.orbits()) points += o.size();
    std::printf("Profile orbit through (0.3, 0.35) with %s: %.3f ms with the set-up of the equilibria, "
                "%.3f ms the two halves alone (%zu points)\n",
                integrator == ODEIntegrator::CVODEJacobian ? "CVODEJacobian" : "RungeKutta", total, halves, points);
  }
  return 0;
}

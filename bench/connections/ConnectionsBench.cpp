// One saddle-saddle connection search of the three-phase law (its
// defaults, the saturation triangle at 127^2 grid points), timed in one run
// and compared with what it integrates. The search starts from the point of
// the classified Hugoniot locus of (0.2, 0.3) nearest to (0.47, 0.42), on
// its transitional branch, with the section line v = 0.4:
//   1. the whole search (`SSConnection::make`: the nearest point, the walk
//      along the branch, the bisection when a bracket is found);
//   2. its crossing evaluations alone, the same states again, each the
//      trial shock with the two branches of its saddles;
//      target: the search costs at most 1.2 times its evaluations;
//   3. the same branches integrated as plain profile orbits from the same
//      starts with the same time signs, stopped by the same section line,
//      each shock's equilibria set up once (reported beside: the share of
//      an evaluation spent outside the orbits).
//   4. the connection verifiers of the Lax shocks of that locus (its
//      "++-+" and "-+--" points), one verifier per shock as the wave-curve
//      criteria use them (built on the shock, `make()` once, the answer
//      read), on one thread and through the parallel-loop helper on all
//      (sized as on an idle machine), whose answers must be the same;
//      against the branches they integrated as plain profile orbits (same
//      shocks, starts and time signs, each shock's equilibria set up once);
//      target: the verifiers cost at most 1.2 times those orbits.
// Each figure is the best of several repetitions (milliseconds), with the
// integrators CVODEJacobian and RungeKutta.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "BestOf.h"
#include "TamsinConsLaw.h"
#include "results/Factory.h"
#include "loci/Hugoniot.h"
#include "helia/ParallelLoop.h"
#include "orbits/LaxShockConnectionVerifier.h"
#include "orbits/LineCriterion.h"
#include "orbits/connections/SSConnection.h"
#include "plot/WorkAreaNotifier.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "orbits/StandaloneEquilibria.h"
#include "settings/EnumIO.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
V2 v2(double a, double b) { return VecMat::makeVector(a, b); }

// One crossing evaluation as the search made it: the candidate, the trial
// shock, and the branches integrated (start and time sign).
struct Evaluation {
  V2 state;
  V2 refState;
  double speed = 0.0;
  std::vector<V2> starts;
  std::vector<int> signs;
};

// The branches of a manifold result: starts and time signs.
void branchesOf(InvariantManifoldsBase<2> const& result, std::vector<V2>& starts, std::vector<int>& signs) {
  auto const& m = result.manifold();
  for (std::size_t i = 0; i < m.orbitList().size(); ++i) {
    if (m.orbitList()[i].empty()) continue;
    starts.push_back(m.orbitList()[i].front());
    auto const c = m.colorList()[i];
    signs.push_back(c.r == plenar::Color::DARKVIOLET.r && c.g == plenar::Color::DARKVIOLET.g ? 1 : -1);
  }
}

// Integrates the branches of each shock as plain profile orbits, with the
// shock's equilibria set up once per shock; the branch and point counts.
struct PlainOrbits {
  PlainOrbits(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
              Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
              Orbit<2>::CriteriaList const& extra)
      : config_(config), orbit(factory, law, boundary, scales, r, s, config, extra) {}
  void run(V2 const& refState, double speed, std::vector<V2> const& starts, std::vector<int> const& signs,
           bool* crossed = nullptr) {
    r = refState;
    s = speed;
    orbit.initJet(false);
    orbit.rebuildStoppingCriteria();
    for (std::size_t i = 0; i < starts.size(); ++i) {
      orbit.orbitState().setUp(starts[i], starts[i], starts[i], 0.0, signs[i] * config_.stepSize, 0);
      orbit.backward = signs[i] < 0;
      if (crossed) *crossed = false;
      orbit.makeOrbit();
      ++branches;
      points += orbit.points().size();
    }
  }
  ProfileODEConfig<2> const& config_;
  V2 r{0.0};
  double s = 0.0;
  ProfileODEOrbit<2> orbit;
  std::size_t branches = 0;
  std::size_t points = 0;
};

// The search, recording every evaluation.
class RecordingConnection : public SSConnection<2> {
public:
  using SSConnection<2>::SSConnection;
  TransitionalStatus findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) override {
    TransitionalStatus const status = SSConnection<2>::findOrbitIntersections(state, crossVector, gap);
    Evaluation e;
    e.state = state;
    e.refState = shockWave_.refState_;
    e.speed = shockWave_.shockSpeed_;
    branchesOf(*this, e.starts, e.signs);
    evaluations.push_back(e);
    return status;
  }
  std::vector<Evaluation> evaluations;
};

}  // namespace

int main() {
  TamsinConsLaw law;
  V2 const ref = v2(0.2, 0.3);
  Domain<2> domain(v2(0, 0), v2(1, 1), Shape::Triangular);
  Boundary<2> boundary(domain);
  unsigned long const n = 127;
  Grid<2> grid(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  Domain<2> workDomain(domain);
  WorkArea<2> area(workDomain);
  WorkAreaNotifier<2> notifier("WorkArea", area, {"sw", "so"});
  ConsLawGridValues<2> values(law, grid, notifier);
  FactoryShared<Result, UnrecognizedResult> factory;
  ParallelMode parallelMode = ParallelMode::Serial;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  CalcMode calcMode = CalcMode::General;
  factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values, parallelMode,
                                                           algorithm);
  factory.enroll<StandaloneEquilibria<2>>("Equilibria", factory, calcMode, law, scales);

  // The classified locus of the reference state and its nearest point.
  StandaloneContourUnclassifiedHugoniot<2> locus(law, values, parallelMode, algorithm);
  locus.ownRefState() = ref;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Left;
  Interval speeds;
  speeds.lower() = -10;
  speeds.upper() = 10;
  Hugoniot<2> hugoniot(locus, sense, law, scales, grid, attributes, projection, speeds);
  hugoniot.refState_ = ref;
  hugoniot.make();
  V2 refState = ref;
  V2 guess = v2(0.47, 0.42);
  V2 out(0.0);
  ClassStateClosestPoint<2> closest("Hugoniot", hugoniot.plCurve(), scales, refState, guess, out);
  closest.make();
  Line<2> section;
  section.first_ = v2(0, 0.4);
  section.second_ = v2(0.6, 0.4);
  section.make();

  for (ODEIntegrator integrator : {ODEIntegrator::CVODEJacobian, ODEIntegrator::RungeKutta}) {
    std::vector<V2> singular;
    bool viaShockSpeed = false;
    ViscosityMatrixType viscosityType = ViscosityMatrixType::Identity;
    AdjugateChoice adjugate = AdjugateChoice::UseInverse;
    ProfileODEConfig<2> config(singular, domain, boundary, viaShockSpeed, viscosityType, adjugate);
    config.odeIntegrator = integrator;
    char const* const name = integrator == ODEIntegrator::CVODEJacobian ? "CVODEJacobian" : "RungeKutta";

    ShockWave<2> shock;
    SSConnection<2> connection(factory, closest, law, refState, sense, scales, boundary, config, attributes, section,
                               shock);
    connection.make();
    double const searchTime = bestOf(5, [&] { connection.make(); });

    ShockWave<2> recordedShock;
    RecordingConnection recording(factory, closest, law, refState, sense, scales, boundary, config, attributes,
                                  section, recordedShock);
    recording.make();
    std::vector<Evaluation> const evaluations = recording.evaluations;
    ShockWave<2> evaluationShock;
    SSConnection<2> evaluator(factory, closest, law, refState, sense, scales, boundary, config, attributes, section,
                              evaluationShock);
    double const evaluationTime = bestOf(5, [&] {
      for (Evaluation const& e : evaluations) {
        V2 crossing(0.0);
        double gap = 0.0;
        evaluator.findOrbitIntersections(e.state, crossing, gap);
      }
    });

    // The plain orbits of the same shocks and starts, stopped by the line.
    bool crossed = false;
    Orbit<2>::CriteriaList extra;
    PlainOrbits plain(factory, law, boundary, scales, config, extra);
    extra.push_back(
        std::make_shared<LineCriterion<2>>(plain.orbit.orbitState(), section.normal_, section.constant_, crossed));
    std::size_t branches = 0, points = 0;
    double const orbitTime = bestOf(5, [&] {
      plain.branches = plain.points = 0;
      for (Evaluation const& e : evaluations) plain.run(e.refState, e.speed, e.starts, e.signs, &crossed);
      branches = plain.branches;
      points = plain.points;
    });

    double const ratio = searchTime / evaluationTime;
    std::printf("%s: search %.3f ms (%s, %zu crossing evaluations), the evaluations alone %.3f ms: %.2f times "
                "(target <= 1.2: %s)\n",
                name, searchTime, EnumIO<TransitionalStatus>::enum_names().at(static_cast<std::size_t>(connection.status_)).c_str(), evaluations.size(),
                evaluationTime, ratio, ratio <= 1.2 ? "met" : "MISSED");
    std::printf("%s: the %zu branches of the evaluations as plain profile orbits %.3f ms (%zu points): an "
                "evaluation costs %.2f times its orbits\n",
                name, branches, orbitTime, points, evaluationTime / orbitTime);

    // The verifiers of the Lax shocks of the locus.
    std::vector<ShockWave<2>> shocks;
    for (auto const& polyline : hugoniot.plCurve())
      for (ClassPoint<2> const& p : polyline)
        if (p.viscSignsType() == ViscSignsType::Slow_Shock || p.viscSignsType() == ViscSignsType::Fast_Shock) {
          ShockWave<2> w;
          w.refState_ = ref;
          w.oppState_ = p.coords_;
          w.sense_ = Sense::Forward;
          w.set_from_ref_opp_sense(law, scales, Family::Transitional);
          shocks.push_back(w);
        }
    bool const stepwise = false;
    std::vector<char> connected(shocks.size(), 0);
    auto const verify = [&](long i) {
      LaxShockConnectionVerifier<2> verifier(factory, law, scales, boundary, config, attributes,
                                             shocks[static_cast<std::size_t>(i)], stepwise);
      verifier.make();
      connected[static_cast<std::size_t>(i)] = verifier.isConnected() ? 1 : 0;
    };
    auto const count = static_cast<long>(shocks.size());
    double const serialTime = bestOf(5, [&] {
      ParallelLoop::ThreadCount const one(1);
      ParallelLoop::run(0, count, 5e6, verify);
    });
    std::vector<char> const serialAnswers = connected;
    // All threads, as on an idle machine (the helper would otherwise keep
    // the loop on one thread while other processes hold the cores).
    ParallelLoop::IgnoreLoad const idle;
    unsigned const team = ParallelLoop::teamFor(count, 5e6);
    double const parallelTime = bestOf(5, [&] { ParallelLoop::run(0, count, 5e6, verify); });
    long connectedCount = 0;
    for (char const c : serialAnswers) connectedCount += c;
    // The branches each verifier integrated, as plain orbits.
    std::vector<ShockWave<2>> working;
    std::vector<std::vector<V2>> starts(shocks.size());
    std::vector<std::vector<int>> signs(shocks.size());
    for (std::size_t i = 0; i < shocks.size(); ++i) {
      LaxShockConnectionVerifier<2> verifier(factory, law, scales, boundary, config, attributes, shocks[i], stepwise);
      verifier.make();
      working.push_back(verifier.workingShock());
      branchesOf(verifier, starts[i], signs[i]);
    }
    Orbit<2>::CriteriaList none;
    PlainOrbits lax(factory, law, boundary, scales, config, none);
    double const laxTime = bestOf(5, [&] {
      lax.branches = lax.points = 0;
      for (std::size_t i = 0; i < shocks.size(); ++i)
        lax.run(working[i].refState_, working[i].shockSpeed_, starts[i], signs[i]);
    });
    double const laxRatio = serialTime / laxTime;
    std::printf("%s: %zu verifiers of Lax shocks (%ld connected, the same on all threads: %s): one thread %.3f ms, "
                "all threads (a team of %u) %.3f ms; their %zu branches as plain profile orbits %.3f ms (%zu points): %.2f times "
                "(target <= 1.2: %s)\n",
                name, shocks.size(), connectedCount, serialAnswers == connected ? "yes" : "NO", serialTime,
                team, parallelTime, lax.branches, laxTime, lax.points, laxRatio,
                laxRatio <= 1.2 ? "met" : "MISSED");
  }
  return 0;
}

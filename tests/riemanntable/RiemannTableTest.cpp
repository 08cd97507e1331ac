// The Riemann problems of the table (RiemannTable.h) at default settings,
// each a batch run of the program, run side by side: every pair ends with a
// solution or with a message saying why not, and every solution the program
// reports holds against the law evaluated on its own (jump conditions,
// Lax's inequalities, viscous profiles, order of the speeds, states in the
// triangle, rarefactions at their characteristic speeds, conservation), and
// every state of the two wave curves each pair saves holds its jump
// condition or its speed. The tool riemann_table prints the whole table with the PDE comparison.
//
// Each pair takes two runs of under a second (the curves, then the Riemann
// problem at their crossing): some 80 s of processor time for the table,
// about 12 s on eight free cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ParallelBatch.h"
#include "RiemannTable.h"
#include "TestFiles.h"

namespace {

using namespace riemanntable;

// The pairs the program solves correctly today, by name. A mend that solves
// more adds them here; one that loses any of these is a regression.
std::set<std::string> const expectedSolved{
    "gas corner, fast 0.02",      "gas corner, slow -0.08",    "gas corner, fast 0.2",
    "interior, slow 0.005",       "interior, fast 0.02",       "interior, slow -0.08",
    "interior, fast -0.2",        "below umbilic, fast 0.02",  "below umbilic, slow -0.08",
    "above umbilic, slow 0.005",  "above umbilic, fast 0.02",  "above umbilic, slow -0.08",
    "above umbilic, fast -0.2",   "near umbilic, slow 0.005",  "near umbilic, fast 0.02",
    "near umbilic, fast -0.2",    "near umbilic, both -0.3",   "edge sw=0, slow 0.005",
    "edge sw=0, fast 0.02",       "edge sw=0, slow 0.08",      "edge sw=0, fast -0.2",
    "edge sw=0, both 0.3",        "edge so=0, slow 0.005",     "edge so=0, fast 0.02",
    "edge so=0, slow -0.08",      "edge so=0, fast -0.2",      "edge so=0, both 0.3",
    "edge sg=0, fast 0.02",       "edge sg=0, fast -0.2",      "edge sg=0, both -0.3",
    "water side, slow -0.08",     "water side, both -0.3",     "oil side, fast 0.02",
    "oil side, slow -0.08",       "oil side, both -0.3",       "oil corner, fast 0.02",
    "oil corner, slow -0.08",     "oil corner, both -0.15",    "water to oil",
    "default grid, right curve",  "strong, water to gas",
    // Their left state lies on the slow inflection locus; the slow shocks
    // of both sides of it reach it.
    "water side, fast 0.02",      "water side, fast -0.2",
    // Their states lie (nearly) on a line of symmetry of the law, and the
    // two wave curves cross twice, nearly mirrored: at one crossing the
    // slow shock is faster than the fast one (by 2e-5 to 4e-5), at the
    // other it is slower, and that one is the solution.
    "below umbilic, fast -0.2",   "oil side, fast -0.2",       "oil corner, fast -0.2",
    // A weak slow shock, or a strong one from near an edge, then a fast
    // rarefaction (and a fast shock).
    "gas corner, slow 0.005",     "below umbilic, slow 0.005", "edge sg=0, slow 0.005",
    "water side, slow 0.005",     "oil side, slow 0.005",      "oil corner, slow 0.005",
    "gas corner, both 0.3",       "oil to water",              "strong, oil edge",
    "strong, water edge",         "weak slow shock + fast rarefaction",
    // The middle state lies on the composite piece of the left curve.
    "above umbilic, both -0.3",   "composite of the reports",
    // Both wave curves pass close to the umbilic point; the middle state is
    // the crossing of the slow composite of the left curve with the fast
    // composite of the right one (1R 1C 2C 2R 2S).
    "near umbilic, slow -0.08",
};

// Solutions the program reports today that fail a check. They are what the
// wave-curve mends must put right; any other solution that fails a check
// fails the test.
std::set<std::string> const knownFaulty{};

// Runs that write "ERROR:" lines today: "RarefactionSegment<N>::make():
// unrecognized rarefaction component start type: RefState" (a right wave
// curve near the umbilic point on the default grid). Any other run that
// writes one fails the test.
std::set<std::string> const knownErrors{
    "near umbilic, slow 0.005",
    "default grid, right curve",
};

// Pairs whose saved wave curves hold states that fail their jump
// condition or speed today (none).
std::set<std::string> const knownCurveFaulty{};

class RiemannTable : public runfiles::TestFolder {};

TEST_F(RiemannTable, EveryPairIsSolvedOrRefusedAndEverySolutionHolds) {
  reference::ThreePhase const law;
  std::vector<Pair> const table = pairs();
  ASSERT_GE(table.size(), 60u);
  std::vector<Outcome> const outcomes = solve(law, table, dir_);
  std::set<std::string> names;
  for (std::size_t k = 0; k < table.size(); ++k) {
    Pair const& p = table[k];
    EXPECT_TRUE(names.insert(p.name).second) << "two pairs named " << p.name;
    Outcome const& o = outcomes[k];
    std::string const where = p.name + ": " + text(p.left) + " -> " + text(p.right);
    if (!knownErrors.count(p.name)) {
      EXPECT_TRUE(o.errors.empty()) << where << ": " << (o.errors.empty() ? "" : o.errors.front());
    }
    if (!knownCurveFaulty.count(p.name))
      for (auto const& [side, curve] : {std::pair("left", &o.leftCurve), std::pair("right", &o.rightCurve)}) {
        EXPECT_GT(curve->states, 0u) << where << ": the " << side << " curve";
        EXPECT_EQ(curve->failed, 0u) << where << ": " << curve->failed << " of the " << side << " curve's "
                                     << curve->states << " states fail, e.g. "
                                     << (curve->failures.empty() ? "" : curve->failures.front());
      }
    if (!o.solved) {
      EXPECT_EQ(o.why.rfind("no message", 0), std::string::npos) << where << ": " << o.why;
      EXPECT_EQ(expectedSolved.count(p.name), 0u) << where << " is refused: " << o.why;
      continue;
    }
    Checked const& c = o.checked;
    if (knownFaulty.count(p.name)) continue;
    for (auto const& [name, check] :
         std::vector<std::pair<char const*, Check const*>>{{"ends", &c.ends},
                                                           {"Rankine-Hugoniot", &c.rh},
                                                           {"Lax", &c.lax},
                                                           {"viscous profile", &c.profile},
                                                           {"speed order", &c.order},
                                                           {"triangle", &c.triangle},
                                                           {"rarefaction", &c.rarefaction},
                                                           {"conservation", &c.conservation}})
      EXPECT_TRUE(check->pass) << where << " [" << c.sequence() << "] fails " << name << ": " << check->detail;
  }
  for (std::string const& name : expectedSolved)
    EXPECT_NE(std::find_if(table.begin(), table.end(), [&](Pair const& p) { return p.name == name; }), table.end())
        << name;
}

// The pairs whose solution holds a transitional shock, which "Riemann
// Problem" refuses, are solved by "Transitional Riemann Problem" between the
// crossings of the wave curves with the secondary-bifurcation lines nearest
// to the two states, and the solution holds: the transitional shock
// satisfies its jump condition, its speed lies between the characteristic
// speeds at both states (or is sonic at the end of a fan of its group along
// the line) and, when not sonic, the unstable orbit of U- reaches the saddle
// U+ (a saddle-saddle connection).
TEST_F(RiemannTable, TransitionalPairsAreSolvedByTheTransitionalRiemannProblem) {
  reference::ThreePhase const law;
  // The last two: a fast rarefaction along the line to the left crossing,
  // then the transitional shock.
  std::vector<std::string> const names{"interior, both 0.3", "across the umbilic, water to oil",
                                       "transitional near the umbilic", "below umbilic, both 0.3",
                                       "strong, gas to water-oil"};
  std::vector<Pair> some;
  for (Pair const& p : pairs())
    if (std::find(names.begin(), names.end(), p.name) != names.end()) some.push_back(p);
  ASSERT_EQ(some.size(), names.size());
  std::vector<Outcome> const outcomes = solveTransitional(law, some, dir_);
  for (std::size_t k = 0; k < some.size(); ++k) {
    Outcome const& o = outcomes[k];
    ASSERT_TRUE(o.solved) << some[k].name << ": " << o.why;
    Checked const& c = o.checked;
    EXPECT_NE(c.sequence().find("TS"), std::string::npos) << some[k].name << ": " << c.sequence();
    EXPECT_TRUE(o.errors.empty()) << some[k].name << ": " << o.errors.front();
    for (Check const* check : {&c.ends, &c.rh, &c.lax, &c.profile, &c.order, &c.triangle, &c.rarefaction,
                               &c.conservation})
      EXPECT_TRUE(check->pass) << some[k].name << " [" << c.sequence() << "]: " << check->detail;
  }
}

// The conservation check follows a fan on its integral curve: a slow fan
// from (0.2, 0.3) listed by four states whose speeds are 0.067 apart (where
// the trapezoidal rule misses by 8.7e-4 of the flux variation) conserves,
// and the same fan with its end moved off the curve by 1e-3 (its speed the
// eigenvalue there, so that only conservation can tell) does not.
TEST(RiemannTableChecks, ConservationFollowsTheFanOnItsIntegralCurve) {
  reference::ThreePhase const law;
  Vec const UL{0.2, 0.3};
  double const l0 = law.eigenvalue(UL, 0);
  auto entry = [&](Vec const& U) {
    double const l = law.eigenvalue(U, 0);
    return Entry{U, l, {rounding(U[0]), rounding(U[1])}, rounding(l)};
  };
  Group slow, fast;
  slow.entries.push_back(entry(UL));
  // The side on which the eigenvalue grows.
  Vec r0 = law.rightEigenvector(UL, 0);
  if (law.eigenvalue(UL + 1e-6 * r0, 0) < l0) r0 = -1.0 * r0;
  for (int k = 1; k <= 3; ++k) {
    reference::Fan const fan = reference::followFan(law, UL, 0, l0 + 0.2 * k / 3, UL + 1e-3 * r0, 1e-3);
    ASSERT_TRUE(fan.reached);
    slow.entries.push_back(entry(fan.end));
  }
  Vec const UR = slow.entries.back().U;
  fast.entries.push_back({UR, law.eigenvalue(UR, 1), {rounding(UR[0]), rounding(UR[1])}, 0});
  Checked const good = check(law, {"fan", UL, UR}, slow, fast);
  EXPECT_EQ(good.sequence(), "1R");
  EXPECT_TRUE(good.conservation.pass) << good.conservation.detail;
  EXPECT_TRUE(good.rarefaction.pass) << good.rarefaction.detail;
  EXPECT_LT(good.quadratureError, 1e-8);

  Vec const r = law.rightEigenvector(UR, 0);
  Vec const moved = UR + 1e-3 * Vec{-r[1], r[0]};
  slow.entries.back() = entry(moved);
  fast.entries.front() = {moved, law.eigenvalue(moved, 1), {rounding(moved[0]), rounding(moved[1])}, 0};
  Checked const bad = check(law, {"fan", UL, moved}, slow, fast);
  EXPECT_TRUE(bad.rarefaction.pass) << bad.rarefaction.detail;
  EXPECT_FALSE(bad.conservation.pass) << bad.conservationDefect;
}

// The check of a saved wave curve finds a state moved off its jump
// condition, a composite whose speed is not its base's eigenvalue and a
// rarefaction state at a wrong speed: each of the three kinds of line of the
// left curve of (0.2, 0.3), whose states all hold, changed
// by 1e-3, ten times the tolerance and far above the printed rounding.
TEST_F(RiemannTable, TheWaveCurveCheckFindsAStateOffItsJumpCondition) {
  reference::ThreePhase const law;
  Pair const pair{"interior", {0.2, 0.3}, {0.3, 0.25}};
  runfiles::runBatches({{dir_, curvesScript(pair)}});
  std::string const saved = runfiles::readFile(dir_ / "left.zul");
  CurveCheck const whole = checkWaveCurve(law, saved);
  ASSERT_GT(whole.states, 100u);
  ASSERT_EQ(whole.failed, 0u) << whole.failures.front();
  // A state of the first component of each kind (the second or third line
  // of its points), moved.
  for (auto const& [header, field, kind] :
       std::vector<std::tuple<std::string, int, std::string>>{{"ExtensionPoint\tRarefactionPoint\tSpeed", 0, "Composite"},
                                                              {"ExtensionPoint\tRarefactionPoint\tSpeed", 4, "Composite"},
                                                              {"ShockInterpCurvePtr::size()", 0, "Shock"},
                                                              {"RarefInterpCurvePtr", 2, "Rarefaction"}}) {
    std::size_t at = saved.find(header);
    ASSERT_NE(at, std::string::npos) << header;
    at = saved.find("Speed\n", at) + 6;
    at = saved.find('\n', at) + 1;  // the second state
    if (kind == "Shock") at = saved.find('\n', at) + 1;  // the third
    std::size_t const end = saved.find('\n', at);
    std::istringstream fields(saved.substr(at, end - at));
    std::vector<double> x;
    for (double v; fields >> v;) x.push_back(v);
    ASSERT_GT(x.size(), std::size_t(field));
    x[field] += 1e-3;
    std::ostringstream line;
    line << std::setprecision(8);
    for (std::size_t i = 0; i < x.size(); ++i) line << (i ? (i % 2 ? " " : "\t") : "") << x[i];
    std::string changed = saved;
    changed.replace(at, end - at, line.str());
    CurveCheck const c = checkWaveCurve(law, changed);
    EXPECT_EQ(c.failed, 1u) << kind << " " << field << ": " << line.str();
    if (!c.failures.empty()) {
      EXPECT_EQ(c.failures.front().rfind(kind, 0), 0u) << c.failures.front();
    }
  }
}

// The distance from U to the integral curve of the family through U0,
// followed by Runge-Kutta steps of 1e-4 from U0 towards U until it passes
// U (the last step's chord is within 1e-9 of the curve).
double distanceToIntegralCurve(reference::ThreePhase const& law, Vec const& U0, int family, Vec const& U) {
  using reference::norm;
  double const h = 1e-4;
  Vec side = U - U0;
  auto field = [&](Vec const& X) {
    Vec r = law.rightEigenvector(X, family);
    if (reference::dot(r, side) < 0) r = -1.0 * r;
    return r;
  };
  Vec X = U0;
  for (int k = 0; k < 100000; ++k) {
    Vec const k1 = field(X), k2 = field(X + (0.5 * h) * k1), k3 = field(X + (0.5 * h) * k2),
              k4 = field(X + h * k3);
    Vec const next = X + (h / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    side = next - X;
    Vec const d = next - X, e = U - X;
    double const t = reference::dot(e, d) / reference::dot(d, d);
    if (t <= 1) return norm(e - std::clamp(t, 0.0, 1.0) * d);
    X = next;
  }
  return INFINITY;
}

// How far U is from the composite curve of the family that continues the
// rarefaction from U0: the integral curve of the family from U0 on the side
// where the eigenvalue grows, followed by Runge-Kutta steps of h while it
// grows, holds a base state B of U
// where the best speed of the jump from B to U equals lambda(B) (a sign
// change within a step; B by bisection of the step's length), and U is a
// composite state of B when that jump satisfies its condition at
// lambda(B). Gives the least relative jump residual of those states.
// Steps of 1e-4 follow the curves away from an umbilic point; one that
// ends near it, where the eigenvectors turn within the distance to it,
// needs steps far below that distance.
double compositeResidual(reference::ThreePhase const& law, Vec const& U0, int family, Vec const& U,
                         double h = 1e-4) {
  Vec r0 = law.rightEigenvector(U0, family);
  if (law.eigenvalue(U0 + 1e-6 * r0, family) < law.eigenvalue(U0, family)) r0 = -1.0 * r0;
  auto field = [&](Vec const& X, Vec const& side) {
    Vec r = law.rightEigenvector(X, family);
    if (reference::dot(r, side) < 0) r = -1.0 * r;
    return r;
  };
  auto step = [&](Vec const& X, Vec const& side, double k) {
    Vec const k1 = field(X, side), k2 = field(X + (0.5 * k) * k1, side), k3 = field(X + (0.5 * k) * k2, side),
              k4 = field(X + k * k3, side);
    return X + (k / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
  };
  auto excess = [&](Vec const& B) { return law.eigenvalue(B, family) - law.shockSpeed(B, U); };
  double best = INFINITY;
  Vec X = U0, side = r0;
  for (long k = 0; k < 4 / h; ++k) {
    Vec const next = step(X, side, h);
    if (!(law.eigenvalue(next, family) > law.eigenvalue(X, family))) break;
    if ((excess(X) < 0) != (excess(next) < 0)) {
      double lo = 0, hi = h;
      for (int i = 0; i < 60; ++i) {
        double const mid = 0.5 * (lo + hi);
        ((excess(step(X, side, mid)) < 0) == (excess(X) < 0) ? lo : hi) = mid;
      }
      Vec const B = step(X, side, 0.5 * (lo + hi));
      best = std::min(best, law.relativeJumpResidual(B, U, law.eigenvalue(B, family)));
    }
    side = next - X;
    X = next;
  }
  return best;
}

// The middle state, at full precision ("Copy OppState to RefState", then
// "Send RefState: -", which writes it on standard error), lies on both wave
// curves: on the integral curve of each rarefaction and on the Hugoniot
// locus of each shock, checked with the law evaluated on its own, and a
// state of a composite is the composite state of a base state on the
// rarefaction it continues. A crossing taken on the chords between the
// curves' states missed them by 6e-7 to 1.3e-4; on a composite (the last
// case) the middle state lay 2e-5 off the fast integral curve, and the jump
// from its base at the base's eigenvalue missed its condition by 9e-5.
//
// The fourth and fifth pairs have two mirrored crossings, and the guess lies on the
// one where the slow shock outruns the fast one (by 4e-5 and 2e-5): the
// solution is the other crossing, its two shocks in order of speed.
//
// The last pair's states lie 7e-6 and 1.7e-5 off the invariant line
// through the umbilic point (1/3, 1/3 + 1e-5) of the nearly symmetric law,
// on both sides of it. Its integral curves pass the umbilic point at 1.3e-4
// and 4.4e-4 and turn: the slow fan from the left state ends at an
// inflection and the fast fan of the right curve (beyond its sonic shock
// from the right state) at another, and the two composites that continue
// them cross 5e-4 from the umbilic point. The left composite is followed
// with the law on its own, its base by steps of 1e-6. (The jump from the
// base of the right composite, found so from the sonic end of the fast
// shock from the right state, misses its condition by 4.1e-7, and that
// composite passes 1.6e-6 from the middle state: the fast fan of the right
// curve is followed from its stored states, whose distance from the true
// integral curve the umbilic point magnifies.)
TEST_F(RiemannTable, MiddleStateLiesOnBothWaveCurves) {
  reference::ThreePhase const law;
  struct Case {
    Pair pair;
    Vec guess;
    bool slowShock, fastShock;
    bool slowComposite = false, fastComposite = false;  // the right composite is not followed here
    double step = 1e-4;  // of the base of a composite
  };
  std::vector<Case> const cases{
      {{"default grid, right curve", {0.5, 0.27}, {0.356243, 0.355396}}, {0.497437, 0.258209}, false, false},
      {{"interior, slow 0.005", {0.2, 0.3}, {0.204368, 0.297566}}, {0.204363, 0.297539}, false, false},
      {{"interior, slow -0.08", {0.2, 0.3}, {0.130117, 0.33894}}, {0.129954, 0.33392}, true, false},
      {{"below umbilic, fast -0.2", {0.25, 0.25}, {0.10857, 0.108587}}, {0.317968, 0.127294}, true, true},
      {{"oil side, fast -0.2", {0.2, 0.6}, {0.110561, 0.778887}}, {0.135376, 0.626212}, true, true},
      {{"composite of the reports", {0.2, 0.3}, {0.3, 0.25}}, {0.2748, 0.2391}, false, false, true},
      {{"near umbilic, slow -0.08", {0.35, 0.35}, {0.293439, 0.293424}}, {0.33366, 0.33287}, false, false, true, true, 1e-6},
  };
  std::vector<runfiles::BatchJob> jobs;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    std::vector<std::string> script = riemannScript(cases[k].pair, cases[k].guess);
    script.push_back("Copy OppState to RefState");
    script.push_back("Send RefState: -");
    jobs.push_back({dir_ / ("middle" + std::to_string(k)), script});
  }
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(jobs);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    Case const& c = cases[k];
    Vec U;
    std::size_t const at = runs[k].err.rfind("{\"data_\":[");
    ASSERT_NE(at, std::string::npos) << c.pair.name << ": " << runs[k].err;
    ASSERT_EQ(std::sscanf(runs[k].err.c_str() + at, "{\"data_\":[%lf,%lf]}", &U[0], &U[1]), 2) << c.pair.name;
    EXPECT_EQ(runs[k].err.find("WARNING: WaveCurveRiemannProblem"), std::string::npos) << c.pair.name;
    if (c.slowComposite)
      EXPECT_LT(compositeResidual(law, c.pair.left, 0, U, c.step), 1e-7) << c.pair.name << ": " << text(U, 10);
    else if (c.slowShock)
      EXPECT_LT(reference::jumpSine(law, c.pair.left, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    else
      EXPECT_LT(distanceToIntegralCurve(law, c.pair.left, 0, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    if (c.fastShock) {
      EXPECT_LT(reference::jumpSine(law, c.pair.right, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    } else if (!c.fastComposite) {
      EXPECT_LT(distanceToIntegralCurve(law, c.pair.right, 1, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    }
    if (c.slowShock && c.fastShock) {
      // The two shocks' speeds from the jump conditions, in order.
      EXPECT_LE(law.shockSpeed(c.pair.left, U), law.shockSpeed(U, c.pair.right)) << c.pair.name << ": " << text(U, 10);
    }
  }
}

// The pair whose wave curves pass the umbilic point (see above) at work
// areas of 127, 255 and 400 cells a side, the Riemann problem asked near
// the crossing: solved at each, every check holding, the same waves, and
// the middle state within 1e-4 of the finest one (the composite states are
// solved to rounding, so only the crossing's bonds change with the grid).
TEST_F(RiemannTable, UmbilicPairIsSolvedAtEveryWorkArea) {
  reference::ThreePhase const law;
  Pair const pair{"near umbilic, slow -0.08", {0.35, 0.35}, {0.293439, 0.293424}};
  std::vector<int> const sizes{127, 255, 400};
  std::vector<runfiles::BatchJob> jobs;
  for (int n : sizes) {
    std::string const r = "2 " + std::to_string(n) + " " + std::to_string(n);
    jobs.push_back({dir_ / std::to_string(n),
                    riemannScript(pair, {0.33366, 0.33287},
                                  {"WorkArea Resol.: " + r, "Left WorkArea Resol.: " + r,
                                   "Right WorkArea Resol.: " + r, "Extension WorkArea Resol.: " + r})});
  }
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(jobs);
  std::vector<Vec> middles;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    Outcome const o = judge(law, pair, runs[k].status, runs[k].err);
    ASSERT_TRUE(o.solved) << sizes[k] << ": " << o.why;
    Checked const& c = o.checked;
    EXPECT_EQ(c.sequence(), "1R 1C 2C 2R 2S") << sizes[k];
    for (Check const* check : {&c.ends, &c.rh, &c.lax, &c.profile, &c.order, &c.triangle, &c.rarefaction,
                               &c.conservation})
      EXPECT_TRUE(check->pass) << sizes[k] << " [" << c.sequence() << "]: " << check->detail;
    middles.push_back(c.middle);
  }
  for (Vec const& m : middles) EXPECT_LT(reference::norm(m - middles.back()), 1e-4) << text(m);
}

}  // namespace

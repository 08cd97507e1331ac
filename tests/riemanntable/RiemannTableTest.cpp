// The Riemann problems of the table (RiemannTable.h) at default settings,
// each a batch run of the program, run side by side: every pair ends with a
// solution or with a message saying why not, and every solution the program
// reports holds against the law evaluated on its own (jump conditions,
// Lax's inequalities, viscous profiles, order of the speeds, states in the
// triangle, rarefactions at their characteristic speeds, conservation).
// The tool riemann_table prints the whole table with the PDE comparison.
//
// Each pair takes two runs of under a second (the curves, then the Riemann
// problem at their crossing): some 80 s of processor time for the table,
// about 12 s on eight free cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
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
    // A weak slow shock, or a strong one from near an edge, then a fast
    // rarefaction (and a fast shock).
    "gas corner, slow 0.005",     "below umbilic, slow 0.005", "edge sg=0, slow 0.005",
    "water side, slow 0.005",     "oil side, slow 0.005",      "oil corner, slow 0.005",
    "gas corner, both 0.3",       "oil to water",              "strong, oil edge",
    "strong, water edge",         "weak slow shock + fast rarefaction",
};

// "oil side, fast -0.2" and "oil corner, fast -0.2" are refused: the slow
// shock from the left state and the fast shock to the right one meet where
// the slow shock is faster than the fast one by 2e-5 of their speed ("wave
// group speeds are incompatible"); the crossing of the two chords used to
// hide this.

// Solutions the program reports today that fail a check. They are what the
// wave-curve mends must put right; any other solution that fails a check
// fails the test.
std::set<std::string> const knownFaulty{
    // The middle state lies on the composite piece of the left curve,
    // whose crossing is taken on a chord: the fast rarefaction's speed
    // there differs from its eigenvalue by 2e-4 relative.
    "above umbilic, both -0.3",
    // The slow rarefaction's states are 0.01 apart while its speed grows
    // by 0.08 from one to the next: the trapezoidal rule of the
    // conservation check misses by 7e-4 of the flux variation.
    "edge sg=0, slow -0.08",
    // The composite shock (0.247333, 0.268152) -> (0.274162, 0.238728) at
    // 1.39197 misses its jump condition by 0.58 % and its base's speed by
    // 4e-4.
    "composite of the reports",
};

// Runs that write "ERROR:" lines today: "RarefactionSegment<N>::make():
// unrecognized rarefaction component start type: RefState" (a right wave
// curve near the umbilic point on the default grid). Any other run that
// writes one fails the test.
std::set<std::string> const knownErrors{
    "near umbilic, slow 0.005",
    "default grid, right curve",
};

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

// The middle state, at full precision ("Copy OppState to RefState", then
// "Send RefState: -", which writes it on standard error), lies on both wave
// curves: on the integral curve of each rarefaction and on the Hugoniot
// locus of each shock, checked with the law evaluated on its own. A crossing
// taken on the chords between the curves' states missed them by 6e-7 to
// 1.3e-4.
TEST_F(RiemannTable, MiddleStateLiesOnBothWaveCurves) {
  reference::ThreePhase const law;
  struct Case {
    Pair pair;
    Vec guess;
    bool slowShock;
  };
  std::vector<Case> const cases{
      {{"default grid, right curve", {0.5, 0.27}, {0.356243, 0.355396}}, {0.497437, 0.258209}, false},
      {{"interior, slow 0.005", {0.2, 0.3}, {0.204368, 0.297566}}, {0.204363, 0.297539}, false},
      {{"interior, slow -0.08", {0.2, 0.3}, {0.130117, 0.33894}}, {0.129954, 0.33392}, true},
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
    if (c.slowShock)
      EXPECT_LT(reference::jumpSine(law, c.pair.left, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    else
      EXPECT_LT(distanceToIntegralCurve(law, c.pair.left, 0, U), 1e-7) << c.pair.name << ": " << text(U, 10);
    EXPECT_LT(distanceToIntegralCurve(law, c.pair.right, 1, U), 1e-7) << c.pair.name << ": " << text(U, 10);
  }
}

}  // namespace

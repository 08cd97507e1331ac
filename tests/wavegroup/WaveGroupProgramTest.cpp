// Wave groups in batch runs of the program on the three-phase law with its
// defaults. On the edge so = 0 the law is Buckley-Leverett's,
// f(s) = (s^2 / muw) / (s^2 / muw + (1 - s)^2 / mug); the fast wave group
// from sw = 0.8 back to sw = 0.1 is the entropy solution: a rarefaction at
// speeds f'(s) down to the Welge point s*, where
// f(s*) - f(0.1) = f'(s*) (s* - 0.1), then one shock of speed f'(s*).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "TestFiles.h"
#include "ThreePhaseReference.h"

namespace {

// The model's default viscosities of water and gas.
constexpr double muw = 0.3333333333333333;
constexpr double mug = 0.3333233333333333;

double f(double s) {
  double const a = s * s / muw, b = (1 - s) * (1 - s) / mug;
  return a / (a + b);
}
double df(double s) {
  double const a = s * s / muw, b = (1 - s) * (1 - s) / mug;
  double const da = 2 * s / muw, db = -2 * (1 - s) / mug;
  return (da * b - a * db) / ((a + b) * (a + b));
}

// The Welge point of the shock to sl: the root of
// f(s) - f(sl) - f'(s) (s - sl) above the inflection, by bisection.
double welge(double sl) {
  auto g = [sl](double s) { return f(s) - f(sl) - df(s) * (s - sl); };
  double lo = 0.5, hi = 0.99;
  for (int k = 0; k < 200; ++k) {
    double const mid = 0.5 * (lo + hi);
    (g(lo) * g(mid) <= 0 ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

struct Entry {
  double s, so, speed;
};

// The entries of every "wave group:" trace, in order.
std::vector<std::vector<Entry>> groups(std::string const& err) {
  std::vector<std::vector<Entry>> all;
  std::regex const line("^state = (\\S+) (\\S+), speed = (\\S+)$");
  std::istringstream is(err);
  std::string l;
  std::smatch m;
  bool inGroup = false;
  while (std::getline(is, l)) {
    if (l == "wave group:") {
      all.emplace_back();
      inGroup = true;
    } else if (l.empty()) {
      inGroup = false;
    } else if (inGroup && std::regex_match(l, m, line)) {
      all.back().push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3])});
    }
  }
  return all;
}

std::vector<Entry> lastGroup(std::string const& err) {
  auto const all = groups(err);
  return all.empty() ? std::vector<Entry>{} : all.back();
}

class WaveGroupProgram : public runfiles::BatchRun {};

} // namespace

TEST_F(WaveGroupProgram, BuckleyLeverettGroupIsTheEntropySolution) {
  auto const r = batch({"Family: Fast", "Sense: Backward", "Wave Curve at point: 0.1 1e-6", "% WaveGroup",
                        "Wave Group at point: 0.8 1e-6"},
                       "bl.out");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Entry> const g = lastGroup(r.err);
  ASSERT_GE(g.size(), 4u) << r.err;
  double const sStar = welge(0.1);
  // Grid cell and orbit step of the default run.
  double const tol = 0.01;
  // Speeds increase along the group; the solution runs from 0.8 to 0.1.
  for (std::size_t k = 1; k < g.size(); ++k)
    EXPECT_GE(g[k].speed, g[k - 1].speed) << k;
  EXPECT_NEAR(g.front().s, 0.8, 1e-9);
  EXPECT_NEAR(g.back().s, 0.1, 1e-9);
  for (Entry const& e : g)
    EXPECT_NEAR(e.so, 1e-6, 1e-9);
  // The rarefaction: every entry but the shock's two at its speed f'(s).
  for (std::size_t k = 0; k + 2 < g.size(); ++k)
    EXPECT_NEAR(g[k].speed, df(g[k].s), tol * (1 + std::fabs(df(g[k].s)))) << k;
  // The shock from the Welge point to 0.1 at speed f'(s*).
  Entry const& left = g[g.size() - 2];
  EXPECT_NEAR(left.s, sStar, tol);
  EXPECT_DOUBLE_EQ(left.speed, g.back().speed);
  EXPECT_NEAR(g.back().speed, df(sStar), tol * (1 + df(sStar)));
  EXPECT_NEAR(g.back().speed, (f(left.s) - f(0.1)) / (left.s - 0.1), tol);
}

namespace {
using Pair = reference::Vec;
Pair state(Entry const& e) { return {e.s, e.so}; }
double distance(Pair const& a, Pair const& b) { return reference::norm(a - b); }

// The middle state and the composite shock of a Riemann solution.
struct Solution {
  Pair middle{};
  std::size_t composites = 0;
};

// The Riemann solution traced by a run ("% WaveGroup") from left to right,
// checked with the flux written out again (tests/support/ThreePhaseReference.h) on a work area
// of `cell` wide cells:
// - it runs from the left state to the right one through one middle state,
//   at speeds that never decrease;
// - each shock (two entries of one speed) satisfies the jump condition, and
//   each rarefaction entry travels at its characteristic speed; a shock that
//   leaves a rarefaction entry at that entry's speed (a composite wave)
//   travels at the characteristic speed of the state it leaves;
// - the self-similar solution conserves both quantities.
// The bounds: the program solves each state of a curve by Newton's method
// to a residual of 1e-9 of its jump; a state between two of them (a
// crossing) is interpolated on a chord of at most about a cell, off the
// curve by a fraction of the chord's square; the traces print six
// significant digits (states to 5e-7, speeds near 1 to 5e-6).
Solution checkWeakSolution(std::string const& err, Pair const& UL, Pair const& UR, double cell) {
  Solution solution;
  auto const all = groups(err);
  EXPECT_EQ(all.size(), 2u) << err;
  if (all.size() != 2u) return solution;
  std::vector<Entry> const& left = all[0];
  std::vector<Entry> const& right = all[1];
  EXPECT_GE(left.size(), 2u);
  EXPECT_GE(right.size(), 2u);
  if (left.size() < 2 || right.size() < 2) return solution;
  double const digits = 1e-5;
  EXPECT_LT(distance(state(left.front()), UL), digits);
  EXPECT_LT(distance(state(right.back()), UR), digits);
  EXPECT_LT(distance(state(left.back()), state(right.front())), digits);
  EXPECT_LE(left.back().speed, right.front().speed);
  solution.middle = state(right.front());

  reference::ThreePhase const law;
  double const printed = 5e-6, interpolated = cell * cell;
  struct Group {
    std::vector<Entry> const& entries;
    std::size_t family;
  };
  for (Group const& g : {Group{left, 0}, Group{right, 1}}) {
    std::vector<Entry> const& e = g.entries;
    std::vector<bool> inShock(e.size(), false);
    for (std::size_t k = 0; k + 1 < e.size(); ++k) {
      bool const sameSpeed = e[k].speed == e[k + 1].speed;
      bool const twoStates = distance(state(e[k + 1]), state(e[k])) > 10 * digits;
      if (!sameSpeed || !twoStates) continue;
      inShock[k] = inShock[k + 1] = true;
      Pair const U0 = state(e[k]), U1 = state(e[k + 1]);
      Pair const F0 = law.flux(U0), F1 = law.flux(U1);
      double const jump = std::hypot(F1[0] - F0[0], F1[1] - F0[1]);
      double const sigma = e[k].speed;
      EXPECT_LT(law.relativeJumpResidual(U0, U1, sigma) * jump, printed * (1 + std::fabs(sigma)) + interpolated)
          << k << " " << U0[0] << " " << U0[1] << " " << U1[0] << " " << U1[1] << " " << sigma;
      bool const composite = k > 0 && e[k - 1].speed != sigma && !inShock[k - 1];
      if (composite) {
        // Sonic at the rarefaction state it leaves.
        EXPECT_NEAR(sigma, law.eigenvalue(g.family == 0 ? U0 : U1, int(g.family)), printed * (1 + std::fabs(sigma)) + interpolated)
            << k;
        ++solution.composites;
      }
    }
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (inShock[k]) continue;
      double const lambda = law.eigenvalue(state(e[k]), int(g.family));
      // The middle state is interpolated, state and speed, on a chord of a
      // rarefaction (an integration step, not a cell); the other entries
      // are its vertices.
      bool const middle = (g.family == 0 && k + 1 == e.size()) || (g.family == 1 && k == 0);
      double const bound = middle ? 1e-3 : printed + interpolated;
      EXPECT_NEAR(e[k].speed, lambda, bound * (1 + std::fabs(lambda))) << k;
    }
  }

  // The self-similar solution conserves: over [a, b] beyond all speeds,
  // the integral of G(U(xi)) = U(xi) is F(UL) - F(UR) + b UR - a UL.
  std::vector<Entry> all1(left);
  all1.insert(all1.end(), right.begin(), right.end());
  double const a = all1.front().speed - 1.0, b = all1.back().speed + 1.0;
  Pair const FL = law.flux(state(all1.front())), FR = law.flux(state(all1.back()));
  Pair integral{};
  for (std::size_t i = 0; i < 2; ++i)
    integral[i] = (all1.front().speed - a) * state(all1.front())[i] + (b - all1.back().speed) * state(all1.back())[i];
  for (std::size_t k = 0; k + 1 < all1.size(); ++k) {
    double const dxi = all1[k + 1].speed - all1[k].speed;
    EXPECT_GE(dxi, 0.0) << k;
    for (std::size_t i = 0; i < 2; ++i) integral[i] += 0.5 * dxi * (state(all1[k])[i] + state(all1[k + 1])[i]);
  }
  Pair expected{};
  for (std::size_t i = 0; i < 2; ++i) expected[i] = FL[i] - FR[i] + b * state(all1.back())[i] - a * state(all1.front())[i];
  // The trapezoids on the rarefactions' chords.
  EXPECT_LT(distance(integral, expected), 2e-3 * std::hypot(expected[0], expected[1]));
  return solution;
}
} // namespace

TEST_F(WaveGroupProgram, RiemannSolutionOfTwoInteriorStatesIsAWeakSolution) {
  auto const r = batch({"Left Wave Curve at point: 0.2 0.3", "Right Wave Curve at point: 0.3 0.25", "% WaveGroup",
                        "Riemann Problem at point: 0.25 0.25"},
                       "rp.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("WARNING: WaveCurveRiemannProblem"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("WARNING: WaveGroup"), std::string::npos) << r.err;
  checkWeakSolution(r.err, {0.2, 0.3}, {0.3, 0.25}, 1.0 / 127);
}

// The slow group leaves its rarefaction near the inflection by a composite
// shock whose end states lie five to ten cells of a fine work area from each
// other, in the band the extension's contour leaves out. Its middle state,
// from integral curves at a relative tolerance of 1e-12 and composite states
// by Newton's method, and from finite-volume runs at 8000 cells, is
// (0.274815, 0.239065) (the shock from (0.248904, 0.266830) at speed
// 1.395991). Every work area finds it, nearer as the grid is refined; on a
// coarse one (64 cells, where the whole composite lies within the five cells
// the contour leaves out) it is found to the chords' sagitta, a fraction of
// a squared cell.
TEST_F(WaveGroupProgram, TheCompositeShockOfARiemannSolutionHoldsOnEveryGrid) {
  Pair const expected{0.274815, 0.239065};
  std::vector<Pair> middles;
  for (int n : {64, 127, 255, 400}) {
    SCOPED_TRACE(n);
    std::string const resolution = "2 " + std::to_string(n) + " " + std::to_string(n);
    auto const r = batch({"WorkArea Resol.: " + resolution, "Left WorkArea Resol.: " + resolution,
                          "Right WorkArea Resol.: " + resolution, "Extension WorkArea Resol.: " + resolution,
                          "Left Wave Curve at point: 0.2 0.3", "Right Wave Curve at point: 0.3 0.25", "% WaveGroup",
                          "Riemann Problem at point: 0.2748 0.2391"},
                         "grid.out");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("WARNING: WaveCurveRiemannProblem"), std::string::npos) << r.err;
    Solution const s = checkWeakSolution(r.err, {0.2, 0.3}, {0.3, 0.25}, 1.0 / n);
    EXPECT_EQ(s.composites, 1u);
    EXPECT_LT(distance(s.middle, expected), std::max(1e-4, 1.0 / (n * n))) << s.middle[0] << " " << s.middle[1];
    middles.push_back(s.middle);
  }
  ASSERT_EQ(middles.size(), 4u);
  // Converging: the change shrinks (to the traces' digits).
  EXPECT_LE(distance(middles[2], middles[1]), distance(middles[1], middles[0]) + 1e-6);
  EXPECT_LE(distance(middles[3], middles[2]), distance(middles[2], middles[1]) + 1e-6);
}

namespace {

using reference::Vec;

reference::ThreePhase const referenceLaw;

Vec at(Entry const& e) { return {e.s, e.so}; }

// The traces print six significant digits: states to 5e-7, speeds near 1 to
// 5e-6. The part of a Rankine-Hugoniot residual that this rounding can make.
double roundingResidual(Entry const& a, Entry const& b) {
  double const size = reference::frobenius(referenceLaw.dflux(at(b)));
  double const dU = 5e-7 * std::sqrt(2.0), ds = 5e-6 * (1 + std::fabs(a.speed));
  return 2 * (size + std::fabs(a.speed)) * dU + std::hypot(b.s - a.s, b.so - a.so) * ds;
}

// The left and right groups of a solved Riemann problem, checked against
// the flux evaluated apart from the program: speeds never decrease from the
// left state to the right one; two entries of one speed are a shock, whose
// jump condition holds to a relative residual of 1e-4 (beyond the traces'
// rounding) and which is a Lax shock of its family; every other entry but
// the middle state is a rarefaction state moving at its family's
// characteristic speed.
void expectSolution(std::vector<Entry> const& left, std::vector<Entry> const& right) {
  std::vector<Entry> all(left);
  all.insert(all.end(), right.begin(), right.end());
  for (std::size_t k = 1; k < all.size(); ++k) EXPECT_GE(all[k].speed, all[k - 1].speed) << k;
  int family = 0;
  for (std::vector<Entry> const* group : {&left, &right}) {
    std::vector<Entry> const& e = *group;
    std::vector<bool> inShock(e.size(), false);
    for (std::size_t k = 0; k + 1 < e.size(); ++k) {
      if (e[k].speed != e[k + 1].speed || std::hypot(e[k + 1].s - e[k].s, e[k + 1].so - e[k].so) < 1e-5) continue;
      inShock[k] = inShock[k + 1] = true;
      Vec const dF = referenceLaw.flux(at(e[k + 1])) - referenceLaw.flux(at(e[k]));
      double const residual = reference::norm(dF - e[k].speed * (at(e[k + 1]) - at(e[k])));
      EXPECT_LT(residual, 1e-4 * reference::norm(dF) + roundingResidual(e[k], e[k + 1]))
          << "shock " << k << " of family " << family << ": relative residual " << residual / reference::norm(dF);
      // Lax: the family's speed falls across the shock past the shock speed.
      double const before = referenceLaw.eigenvalue(at(e[k]), family);
      double const after = referenceLaw.eigenvalue(at(e[k + 1]), family);
      EXPECT_GT(before, e[k].speed - 1e-5) << k;
      EXPECT_LT(after, e[k].speed + 1e-5) << k;
    }
    // The middle state, where the two curves cross, carries a speed
    // interpolated between two states of a curve; the others are states of
    // the curves.
    std::size_t const middle = family == 0 ? e.size() - 1 : 0;
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (inShock[k] || k == middle) continue;
      double const l = referenceLaw.eigenvalue(at(e[k]), family);
      EXPECT_NEAR(e[k].speed, l, 1e-4 * (1 + std::fabs(l))) << "entry " << k << " of family " << family;
    }
    ++family;
  }
}

} // namespace

// The right state lies on the line sw = so of the nearly symmetric model,
// on the fast inflection locus: the fast speed falls from it both ways, and
// the contoured fast shock locus leaves it and comes back to it at once.
// On the default work area the curve is made without errors or a runaway
// of segments, and solves the problem whose solution is a slow rarefaction
// and a fast one. Their middle state, where the slow integral curve from
// the left state meets the fast one from the right state, was computed
// apart from the program (both curves by fourth-order Runge-Kutta steps of
// 2e-6 along the eigenvectors of the flux above, crossed as polylines):
// (0.480013, 0.268214).
TEST_F(WaveGroupProgram, ACurveFromTheFastInflectionLocusSolvesItsProblemWithoutErrors) {
  auto const r = batch({"Left Wave Curve at point: 0.486033 0.28719", "Right Wave Curve at point: 0.356243 0.355396",
                        "% WaveGroup", "Riemann Problem at point: 0.48 0.27"},
                       "umbilic.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR:"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("maximum number of segments"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("no intersection"), std::string::npos) << r.err;
  auto const all = groups(r.err);
  ASSERT_EQ(all.size(), 2u) << r.err;
  ASSERT_GE(all[0].size(), 2u);
  ASSERT_GE(all[1].size(), 2u);
  Entry const& middle = all[0].back();
  EXPECT_LT(std::max(std::fabs(middle.s - 0.480013), std::fabs(middle.so - 0.268214)), 1e-4)
      << middle.s << " " << middle.so;
  expectSolution(all[0], all[1]);
}

// Under "General" the contoured locus stops short of the reference state
// and is joined to it; a weak shock whose state lies in that join satisfies
// its jump condition like every other.
TEST_F(WaveGroupProgram, UnderTheContourAWeakShockNearTheReferenceStateIsASolution) {
  struct Case {
    std::string left, right, guess;
  };
  for (Case const& c : {Case{"0.25 0.25", "0.26 0.255", "0.255 0.2525"}, Case{"0.2 0.3", "0.21 0.29", "0.205 0.295"}}) {
    SCOPED_TRACE(c.left + " -> " + c.right);
    auto const r = batch({"Calculation Mode: General", "Left Wave Curve at point: " + c.left,
                          "Right Wave Curve at point: " + c.right, "% WaveGroup", "Riemann Problem at point: " + c.guess},
                         "general.out");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("no intersection"), std::string::npos) << r.err;
    auto const all = groups(r.err);
    ASSERT_EQ(all.size(), 2u) << r.err;
    expectSolution(all[0], all[1]);
  }
}

// Wave groups in batch runs of the program on the three-phase law with its
// defaults. On the edge so = 0 the law is Buckley-Leverett's,
// f(s) = (s^2 / muw) / (s^2 / muw + (1 - s)^2 / mug); the fast wave group
// from sw = 0.8 back to sw = 0.1 is the entropy solution: a rarefaction at
// speeds f'(s) down to the Welge point s*, where
// f(s*) - f(0.1) = f'(s*) (s* - 0.1), then one shock of speed f'(s*).
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "ThreePhaseReference.h"
#include "TamsinConsLaw.h"
#include "TestFiles.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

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
using V = VecMat::FixedVector<double, 2>;
V state(Entry const& e) { return VecMat::makeVector(e.s, e.so); }
void fluxes(ConsLaw<2> const& law, V const& U, V& G, V& F) {
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
}
} // namespace

TEST_F(WaveGroupProgram, RiemannSolutionOfTwoInteriorStatesIsAWeakSolution) {
  auto const r = batch({"Left Wave Curve at point: 0.2 0.3", "Right Wave Curve at point: 0.3 0.25", "% WaveGroup",
                        "Riemann Problem at point: 0.25 0.25"},
                       "rp.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("WARNING: WaveCurveRiemannProblem"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("WARNING: WaveGroup"), std::string::npos) << r.err;
  auto const all = groups(r.err);
  ASSERT_EQ(all.size(), 2u) << r.err;
  std::vector<Entry> const& left = all[0];
  std::vector<Entry> const& right = all[1];
  ASSERT_GE(left.size(), 2u);
  ASSERT_GE(right.size(), 2u);
  // The traces print six digits.
  double const digits = 1e-5;
  EXPECT_NEAR(left.front().s, 0.2, digits);
  EXPECT_NEAR(left.front().so, 0.3, digits);
  EXPECT_NEAR(right.back().s, 0.3, digits);
  EXPECT_NEAR(right.back().so, 0.25, digits);
  // One middle state; the slow waves no faster than the fast ones.
  EXPECT_NEAR(left.back().s, right.front().s, digits);
  EXPECT_NEAR(left.back().so, right.front().so, digits);
  EXPECT_LE(left.back().speed, right.front().speed);

  TamsinConsLaw law;
  EigenvaluesExpression<2> eigenvalues(law);
  struct Group {
    std::vector<Entry> const& entries;
    Family family;
  };
  for (Group const& g : {Group{left, Family::Slow}, Group{right, Family::Fast}}) {
    std::vector<Entry> const& e = g.entries;
    std::vector<bool> inShock(e.size(), false);
    for (std::size_t k = 0; k + 1 < e.size(); ++k) {
      bool const sameSpeed = e[k].speed == e[k + 1].speed;
      bool const twoStates = norm(state(e[k + 1]) - state(e[k])) > 10 * digits;
      if (!sameSpeed || !twoStates)
        continue;
      inShock[k] = inShock[k + 1] = true;
      // Rankine-Hugoniot: F(U+) - F(U-) = sigma (G(U+) - G(U-)), within the
      // interpolation on a bond of the curve (the middle state).
      V G0, F0, G1, F1;
      fluxes(law, state(e[k]), G0, F0);
      fluxes(law, state(e[k + 1]), G1, F1);
      V const residual = (F1 - F0) - e[k].speed * (G1 - G0);
      EXPECT_LT(norm(residual), 1e-2 * (norm(F1 - F0) + 1e-3)) << k;
    }
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (inShock[k])
        continue;
      Eigenvalue ev;
      eigenvalues.get(state(e[k]), ev, g.family);
      EXPECT_NEAR(e[k].speed, ev.real, 1e-3 * (1 + std::fabs(ev.real))) << k;
    }
  }

  // The self-similar solution conserves: over [a, b] beyond all speeds,
  // the integral of G(U(xi)) is F(UL) - F(UR) + b G(UR) - a G(UL).
  std::vector<Entry> solution(left);
  solution.insert(solution.end(), right.begin(), right.end());
  double const a = solution.front().speed - 1.0, b = solution.back().speed + 1.0;
  V GL, FL, GR, FR;
  fluxes(law, state(solution.front()), GL, FL);
  fluxes(law, state(solution.back()), GR, FR);
  V integral = (solution.front().speed - a) * GL + (b - solution.back().speed) * GR;
  for (std::size_t k = 0; k + 1 < solution.size(); ++k) {
    double const dxi = solution[k + 1].speed - solution[k].speed;
    ASSERT_GE(dxi, 0.0) << k;
    V G0, F0, G1, F1;
    fluxes(law, state(solution[k]), G0, F0);
    fluxes(law, state(solution[k + 1]), G1, F1);
    integral += 0.5 * dxi * (G0 + G1);
  }
  V const expected = FL - FR + b * GR - a * GL;
  EXPECT_LT(norm(integral - expected), 2e-3 * norm(expected)) << integral << " " << expected;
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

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

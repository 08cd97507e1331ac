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
#include "TestFiles.h"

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

// The entries of the last "wave group:" trace.
std::vector<Entry> lastGroup(std::string const& err) {
  std::size_t const at = err.rfind("\nwave group:\n");
  std::vector<Entry> entries;
  if (at == std::string::npos)
    return entries;
  std::regex const line("^state = (\\S+) (\\S+), speed = (\\S+)$");
  std::istringstream is(err.substr(at));
  std::string l;
  std::smatch m;
  while (std::getline(is, l))
    if (std::regex_match(l, m, line))
      entries.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3])});
  return entries;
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

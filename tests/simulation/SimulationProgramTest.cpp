// The Riemann simulation in batch runs of the program, on the three-phase
// law with almost no oil: a two-phase Buckley-Leverett problem in the water
// saturation s, whose solution from s = 0.8 to s = 0.1 is a rarefaction with
// the speeds f'(s) down to the Welge point s*, then one shock from s* to 0.1,
// s* solving f(s) - f(0.1) = f'(s) (s - 0.1). The saved profile nears it as
// "Space Mesh Points" grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "TamsinConsLaw.h"
#include "TestFiles.h"

namespace {

double const oil = 1e-6;
double const sL = 0.8;
double const sR = 0.1;

// The water flux along the almost oil-free edge.
double flux(ConsLaw<2> const& law, double s) {
  ConsLaw<2>::DVec G, F, U;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  U[0] = s;
  U[1] = oil;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
  return F[0];
}

double speed(ConsLaw<2> const& law, double s) {
  double const h = 1e-6;
  return (flux(law, s + h) - flux(law, s - h)) / (2 * h);
}

// The Welge point by bisection on f(s) - f(sR) - f'(s)(s - sR), which changes
// sign once between the inflection and sL on this S-shaped flux.
double welge(ConsLaw<2> const& law) {
  auto g = [&](double s) { return flux(law, s) - flux(law, sR) - speed(law, s) * (s - sR); };
  double a = sR + 1e-3, b = sL;
  // Move a up to where g and g(b) differ in sign.
  for (double s = a; s < b; s += 1e-3)
    if (g(s) * g(b) < 0) {
      a = s;
      break;
    }
  for (int i = 0; i < 200; ++i) {
    double const m = 0.5 * (a + b);
    (g(m) * g(a) <= 0 ? b : a) = m;
  }
  return 0.5 * (a + b);
}

// The exact water saturation at xi = x/t.
double exact(ConsLaw<2> const& law, double star, double xi) {
  if (xi <= speed(law, sL)) return sL;
  if (xi >= speed(law, star)) return sR;
  // The rarefaction: f'(s) = xi on [star, sL], where f' falls as s grows.
  double a = star, b = sL;
  for (int i = 0; i < 100; ++i) {
    double const m = 0.5 * (a + b);
    (speed(law, m) > xi ? a : b) = m;
  }
  return 0.5 * (a + b);
}

struct Row {
  double s, o, xi;
};

std::vector<Row> readProfile(std::string const& text) {
  std::vector<Row> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    Row r{};
    if (l >> r.s >> r.o >> r.xi) rows.push_back(r);
  }
  return rows;
}

class SimulationProgram : public runfiles::BatchRun {
protected:
  // A run with the default final time on the mesh between two states (each
  // "a b"), saved to the file; the saved text.
  std::string simulate(unsigned long cells, std::string const& left, std::string const& right,
                       std::string const& file) {
    auto const r = batch({"Space Mesh Points: " + std::to_string(cells),
                          "Riemann Sim. Left State at point: " + left, "Riemann Sim. Right State at point: " + right,
                          "Riemann Simulation", "Save Riemann Simulation to file: " + file},
                         file + ".out");
    EXPECT_EQ(r.status, 0) << r.err;
    return runfiles::readFile(dir_ / (file + ".zul"));
  }
};

}  // namespace

TEST_F(SimulationProgram, BuckleyLeverettProfileConvergesWithTheMesh) {
  TamsinConsLaw const law;
  double const star = welge(law);
  ASSERT_GT(star, sR);
  ASSERT_LT(star, sL);
  double last = INFINITY;
  for (unsigned long cells : {100ul, 200ul, 400ul}) {
    std::string const text = simulate(cells, "0.8 1e-6", "0.1 1e-6", "profile" + std::to_string(cells));
    EXPECT_EQ(text.rfind("# Riemann Simulation:\n# leftState: 0.8 1e-06\n# rightState: 0.1 1e-06\n"
                         "# state[0] state[1] speed\n",
                         0),
              0u)
        << text.substr(0, 200);
    std::vector<Row> const rows = readProfile(text);
    ASSERT_EQ(rows.size(), cells);
    double d = 0;
    for (std::size_t i = 1; i + 1 < rows.size(); ++i)
      d += 0.5 * (rows[i + 1].xi - rows[i - 1].xi) * std::abs(rows[i].s - exact(law, star, rows[i].xi));
    EXPECT_LT(d, last) << cells << " cells";
    last = d;
  }
}

TEST_F(SimulationProgram, SettingsReplayAndARefusedRunLeavesAnEmptyProfile) {
  auto const r = batch({"Adaptive CFL: 1", "Adaptive CFL Frequency: 0", "Riemann Simulation",
                        "Save Riemann Simulation to file: empty"},
                       "first.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
  // The refusal is one line, and no run follows it.
  std::size_t refusals = 0;
  for (std::size_t at = r.err.find("refused"); at != std::string::npos; at = r.err.find("refused", at + 1)) ++refusals;
  EXPECT_EQ(refusals, 1u) << r.err;
  EXPECT_EQ(r.err.find("Newton"), std::string::npos) << r.err;
  // The text of an empty run: the four header lines only.
  std::string const text = runfiles::readFile(dir_ / "empty.zul");
  EXPECT_EQ(text, "# Riemann Simulation:\n# leftState: 0 0\n# rightState: 0.5 0.5\n# state[0] state[1] speed\n");
  std::string const out = runfiles::readFile(dir_ / "first.out");
  EXPECT_NE(out.find("Adaptive CFL Frequency: 0"), std::string::npos) << out;
}

namespace {

using V = ConsLaw<2>::DVec;

V vec(double a, double b) {
  V v;
  v[0] = a;
  v[1] = b;
  return v;
}

// The accumulation and the flux of the three-phase law at a state.
void fluxes(ConsLaw<2> const& law, V const& u, V& G, V& F) {
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  V U = u;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
}

// The states and speeds of every "wave group:" trace, joined in order: the
// Riemann solution from the left state to the right one, its speeds rising.
struct Wave {
  V u;
  double xi;
};
std::vector<Wave> waveGroupTrace(std::string const& err) {
  std::vector<Wave> all;
  std::istringstream in(err);
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    if (line == "wave group:") inGroup = true;
    if (line.empty()) inGroup = false;
    double a = 0, b = 0, xi = 0;
    if (inGroup && std::sscanf(line.c_str(), "state = %lf %lf, speed = %lf", &a, &b, &xi) == 3)
      all.push_back({vec(a, b), xi});
  }
  return all;
}

// The solution at xi: the left state before the first speed, the right one
// after the last, linear between two traced states of different speeds
// (a rarefaction; across the middle plateau both ends are the middle state),
// a jump between two of the same speed (a shock).
V solutionAt(std::vector<Wave> const& w, double xi) {
  if (xi <= w.front().xi) return w.front().u;
  for (std::size_t k = 0; k + 1 < w.size(); ++k)
    if (xi < w[k + 1].xi) {
      double const t = (xi - w[k].xi) / (w[k + 1].xi - w[k].xi);
      return vec(w[k].u[0] + t * (w[k + 1].u[0] - w[k].u[0]), w[k].u[1] + t * (w[k + 1].u[1] - w[k].u[1]));
    }
  return w.back().u;
}

}  // namespace

// Between two interior states: the simulated profile nears the wave-curve
// solution in L1 over xi and on its middle plateau as the mesh is refined,
// and, all speeds being positive, conserves int_0^b (G(U) - G(UR)) dxi =
// F(UL) - F(UR) (from -xi U' + F(U)' = 0 integrated by parts).
TEST_F(SimulationProgram, TwoInteriorStatesConvergeToTheWaveCurveSolution) {
  auto const rp = batch({"Left Wave Curve at point: 0.2 0.3", "Right Wave Curve at point: 0.3 0.25", "% WaveGroup",
                         "Riemann Problem at point: 0.25 0.25"},
                        "rp.out");
  ASSERT_EQ(rp.status, 0) << rp.err;
  std::vector<Wave> const waves = waveGroupTrace(rp.err);
  ASSERT_GE(waves.size(), 4u) << rp.err;
  ASSERT_GT(waves.front().xi, 0.0);
  // The middle state ends the slow group; the plateau's middle speed.
  std::size_t middle = 0;
  for (std::size_t k = 0; k + 1 < waves.size(); ++k)
    if (waves[k + 1].xi - waves[k].xi > waves[middle + 1].xi - waves[middle].xi) middle = k;
  V const um = waves[middle].u;
  double const plateau = 0.5 * (waves[middle].xi + waves[middle + 1].xi);

  TamsinConsLaw const law;
  V GL, FL, GR, FR;
  fluxes(law, vec(0.2, 0.3), GL, FL);
  fluxes(law, vec(0.3, 0.25), GR, FR);

  double lastL1 = INFINITY, firstPlateau = 0, lastPlateau = 0, firstBalance = 0, lastBalance = 0;
  for (unsigned long cells : {100ul, 200ul, 400ul}) {
    std::vector<Row> const rows = readProfile(simulate(cells, "0.2 0.3", "0.3 0.25", "pair" + std::to_string(cells)));
    ASSERT_EQ(rows.size(), cells);
    EXPECT_NEAR(rows.front().xi, 0.0, 1e-12);
    double l1 = 0, nearest = INFINITY, plateauError = 0;
    V balance = vec(0, 0);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      double const h = rows[i + 1].xi - rows[i].xi;
      double const xi = 0.5 * (rows[i].xi + rows[i + 1].xi);
      V const u = vec(0.5 * (rows[i].s + rows[i + 1].s), 0.5 * (rows[i].o + rows[i + 1].o));
      V const exact = solutionAt(waves, xi);
      l1 += h * (std::abs(u[0] - exact[0]) + std::abs(u[1] - exact[1]));
      V G, F;
      fluxes(law, u, G, F);
      for (int j = 0; j < 2; ++j) balance[j] += h * (G[j] - GR[j]);
      if (std::abs(xi - plateau) < nearest) {
        nearest = std::abs(xi - plateau);
        plateauError = std::abs(u[0] - um[0]) + std::abs(u[1] - um[1]);
      }
    }
    double const balanceError = std::abs(balance[0] - (FL[0] - FR[0])) + std::abs(balance[1] - (FL[1] - FR[1]));
    EXPECT_LT(l1, lastL1) << cells << " cells";
    lastL1 = l1;
    if (cells == 100) {
      firstPlateau = plateauError;
      firstBalance = balanceError;
    }
    lastPlateau = plateauError;
    lastBalance = balanceError;
  }
  EXPECT_LT(lastPlateau, firstPlateau);
  EXPECT_LT(lastBalance, firstBalance);
}

// The default settings (final time 1000, where a time step's scale once
// made the linear solver refuse every step) give a profile from the left
// state to the right one that conserves each component up to the fluxes
// through the domain's ends: from -xi G(U)' + F(U)' = 0,
// int_a^b G(U) dxi = b G(U(b)) - a G(U(a)) + F(U(a)) - F(U(b)). The defect
// (the initial jump's place on the mesh, the quadrature at a shock) is of
// the order of a cell and shrinks with it.
TEST_F(SimulationProgram, DefaultSettingsRunAndConserveEachComponent) {
  TamsinConsLaw const law;
  auto defect = [&](std::vector<std::string> const& settings, std::string const& file) {
    std::vector<std::string> script = settings;
    script.insert(script.end(), {"Riemann Simulation", "Save Riemann Simulation to file: " + file});
    auto const r = batch(script, file + ".out");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("solving the linear system failed"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no solution"), std::string::npos) << r.err;
    std::vector<Row> const rows = readProfile(runfiles::readFile(dir_ / (file + ".zul")));
    V worst = vec(INFINITY, INFINITY);
    if (rows.size() < 100) {
      ADD_FAILURE() << rows.size() << " rows";
      return worst;
    }
    V const ua = vec(rows.front().s, rows.front().o), ub = vec(rows.back().s, rows.back().o);
    // The default Riemann problem: from (0, 0) to (0.5, 0.5).
    EXPECT_NEAR(ua[0], 0.0, 1e-6);
    EXPECT_NEAR(ub[0], 0.5, 1e-6);
    EXPECT_NEAR(ub[1], 0.5, 1e-6);
    V Ga, Fa, Gb, Fb;
    fluxes(law, ua, Ga, Fa);
    fluxes(law, ub, Gb, Fb);
    // The speeds are written with six digits: the mesh's own spacing.
    double const a = rows.front().xi, b = rows.back().xi, h = (b - a) / double(rows.size() - 1);
    V integral = vec(0, 0);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      V G0, F0, G1, F1;
      fluxes(law, vec(rows[i].s, rows[i].o), G0, F0);
      fluxes(law, vec(rows[i + 1].s, rows[i + 1].o), G1, F1);
      for (int j = 0; j < 2; ++j) integral[j] += 0.5 * h * (G0[j] + G1[j]);
    }
    for (int j = 0; j < 2; ++j) {
      worst[j] = std::abs(integral[j] - (b * Gb[j] - a * Ga[j] + Fa[j] - Fb[j]));
      // Within three cells' worth of the jump from left to right.
      EXPECT_LT(worst[j], 3 * h * std::abs(Gb[j] - Ga[j])) << file << " component " << j;
    }
    return worst;
  };
  V const coarse = defect({"Space Mesh Points: 250"}, "coarse");
  V const fine = defect({}, "default");
  for (int j = 0; j < 2; ++j) EXPECT_LT(fine[j], 0.5 * coarse[j]) << "component " << j;
}

// "Diffusion Term" on, with the central flux and "Riemann Sim. Tolerances"
// (1e-6, 1e-10, c), adds the viscosity c dx B(U). Ahead of the
// Buckley-Leverett shock (speed sigma = f'(s*), the Welge point) the
// profile is the viscous travelling wave, eps B s' = f(s) - f(sR) -
// sigma (G(s) - G(sR)) in z = x - sigma t, whose tail decays as
// s - sR ~ exp(-(sigma G'(sR) - f'(sR)) z / (eps B)); with eps = c dx and
// dx = h t (h the step in xi) the tail against xi falls at the rate
// (sigma G'(sR) - f'(sR)) / (c h B), whatever the final time.
//
// The runs keep the viscous zone's width in xi, c h, and refine the mesh
// under it: c = 2, 4, 8 on 250, 500, 1000 cells. The fitted rate then
// differs from the linear one by two parts: one of the continuous problem
// at that width (the shock is sonic on its left side, where the
// rarefaction ends, so its viscous profile is no exact travelling wave: at
// a wider zone the tail is steeper), the same in every run; and the
// scheme's, of the cell's Peclet number P = gap h / (c h B) = gap / (c B)
// and of second order in it (central differences in space; Crank-Nicolson
// in time, whose error goes with (P x the Courant number)^2, the Courant
// number fixed), which falls by 4 from one run to the next. (The step's Courant number stays at the
// one asked for at every width; a step that ran above it made the coarse
// run's part larger.)
TEST_F(SimulationProgram, DiffusionTermIsTheToleranceTimesTheSpaceStepTimesTheViscosityMatrix) {
  TamsinConsLaw const law;
  V const uR = vec(sR, oil);
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law.evaluate(G, DG, D2G, F, DF, D2F, uR, 1);
  law.evaluate(B, DB, uR, 0);
  // The water row of the viscosity matrix on the oil-free edge.
  ASSERT_EQ(B(0, 1), 0.0);
  ASSERT_GT(B(0, 0), 0.0);
  double const sigma = speed(law, welge(law));
  double const gap = sigma * DG(0, 0) - speed(law, sR);
  ASSERT_GT(gap, 0.0);
  std::vector<double> ratios;
  for (double c : {2.0, 4.0, 8.0}) {
    std::string const file = "viscous" + std::to_string(int(c));
    auto const r = batch({"Riemann Sim. Left State at point: 0.8 1e-6", "Riemann Sim. Right State at point: 0.1 1e-6",
                          "Space Mesh Points: " + std::to_string(int(125 * c)), "Diffusion Term: 1", "Upwind Flux: 0",
                          "Riemann Sim. Tolerances: 3 1e-6 1e-10 " + std::to_string(int(c)), "Riemann Simulation",
                          "Save Riemann Simulation to file: " + file},
                         file + ".out");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(runfiles::withoutHeaderWarning(r.err), "") << r.err;
    std::vector<Row> const rows = readProfile(runfiles::readFile(dir_ / (file + ".zul")));
    ASSERT_GT(rows.size(), 100u) << file;
    double const h = (rows.back().xi - rows.front().xi) / double(rows.size() - 1);
    // Least squares of log(s - sR) against xi over the tail's two decades
    // below a hundredth of the jump.
    double const jump = sL - sR;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (Row const& row : rows) {
      double const d = row.s - sR;
      if (row.xi < sigma || d > 1e-2 * jump || d < 1e-4 * jump) continue;
      double const y = std::log(d);
      n += 1, sx += row.xi, sy += y, sxx += row.xi * row.xi, sxy += row.xi * y;
    }
    ASSERT_GE(n, 4) << file;
    double const slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    // Within 15 % of the rate of c dx (those of c dx / 2 and 2 c dx are
    // twice and half of it).
    double const ratio = -slope / (gap / (c * h * B(0, 0)));
    EXPECT_LT(std::abs(ratio - 1.0), 0.15) << file;
    ratios.push_back(ratio);
  }
  // The scheme's part converges at second order: from c = 4 to 8 the
  // fitted rate moves by a quarter of its move from 2 to 4 (asked: at most
  // half, the margin of a factor 2 for the higher orders left in the fit).
  ASSERT_EQ(ratios.size(), 3u);
  EXPECT_LT(std::abs(ratios[2] - ratios[1]), 0.5 * std::abs(ratios[1] - ratios[0]))
      << ratios[0] << " " << ratios[1] << " " << ratios[2];
}

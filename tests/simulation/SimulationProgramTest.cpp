// The Riemann simulation in batch runs of the program, on the three-phase
// law with almost no oil: a two-phase Buckley-Leverett problem in the water
// saturation s, whose solution from s = 0.8 to s = 0.1 is a rarefaction with
// the speeds f'(s) down to the Welge point s*, then one shock from s* to 0.1,
// s* solving f(s) - f(0.1) = f'(s) (s - 0.1). The saved profile nears it as
// "Space Mesh Points" grows.
#include <gtest/gtest.h>

#include <cmath>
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

class SimulationProgram : public runfiles::BatchRun {};

}  // namespace

TEST_F(SimulationProgram, BuckleyLeverettProfileConvergesWithTheMesh) {
  TamsinConsLaw const law;
  double const star = welge(law);
  ASSERT_GT(star, sR);
  ASSERT_LT(star, sL);
  double last = INFINITY;
  for (unsigned long cells : {100ul, 200ul, 400ul}) {
    std::string const file = "profile" + std::to_string(cells);
    auto const r = batch({"Final Simulation Time: 10", "Space Mesh Points: " + std::to_string(cells),
                          "Riemann Sim. Left State at point: 0.8 1e-6", "Riemann Sim. Right State at point: 0.1 1e-6",
                          "Riemann Simulation", "Save Riemann Simulation to file: " + file},
                         "run" + std::to_string(cells) + ".out");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string const text = runfiles::readFile(dir_ / (file + ".zul"));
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

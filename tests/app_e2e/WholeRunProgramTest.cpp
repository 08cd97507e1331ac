// One batch run of the program with a command of every subsystem on small
// grids, each checked against the mathematics of what it computes: the
// Hugoniot locus satisfies the Rankine-Hugoniot condition, the speed along a
// rarefaction curve is the family's eigenvalue, the pairs of an extension
// are shocks at a characteristic speed, the left and right wave curves
// cross where the left speed is below the right one, and the simulated
// Riemann problem conserves each component up to the fluxes through its
// ends. The run ends with status 0 and no error line, and its output file
// replays to the same echo, the same stored results and the same JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchRun.h"
#include "ExtensionPairs.h"
#include "TamsinConsLaw.h"
#include "numerics/basics/EigenProblem.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

// The left and right states of the run's Riemann problem and the guess of
// its middle state.
V2 const leftState = makeVector(0.57, 0.2);
V2 const rightState = makeVector(0.36, 0.35);
V2 const middleGuess = makeVector(0.57, 0.22);

std::vector<std::string> const wholeRun{
    // The Riemann problem's middle state lies on the composite wave that
    // leaves the left state's slow rarefaction at its inflection: on a
    // coarser work area the composite, whose states lie within a few cells
    // of their base states, is not found.
    "WorkArea Resol.: 2 161 161",
    "Left WorkArea Resol.: 2 17 17",
    "Right WorkArea Resol.: 2 17 17",
    "Extension WorkArea Resol.: 2 41 41",
    "1D Parameter Resol.: 41",
    "Family: Slow",
    "Capillarity Form: Fraction",
    "Hugoniot at point: 0.2 0.3",
    "Send Hugoniot: -",
    "Inflection",
    "Rarefaction Curve at point: 0.2 0.3",
    "Save Rarefaction Curve to file: rarefaction",
    "Hugoniot at point: 0.2 0.3",
    "Hugoniot Closest Point at point: 0.5 0.3",
    "Hugoniot Extension at point: 0.5 0.3",
    "Save Hugoniot Extension to file: extension",
    "Output Style: MatlabData",
    "Left Wave Curve at point: 0.57 0.2",
    "Save Left Wave Curve to file: left",
    "Right Wave Curve at point: 0.36 0.35",
    "Save Right Wave Curve to file: right",
    "Output Style: Internal",
    "Riemann Problem at point: 0.57 0.22",
    "Riemann Sim. UL: 2 0.57 0.2",
    "Riemann Sim. UR: 2 0.36 0.35",
    "Space Mesh Points: 200",
    "Final Simulation Time: 0.5",
    "Riemann Simulation",
    "Save Riemann Simulation to file: simulation",
    "Select State at point: 0.3 0.3",
    "Hugoniot Loci...",
    // The wave curves of the Riemann problem left "Sense" backward.
    "Sense: Forward",
    "Hugoniot at point: 0.2 0.3",
    "Save Hugoniot to file: hugoniot",
    "Send Hugoniot: -",
    "Select WorkArea at points: 0.05 0.05 0.45 0.45",
    "Select Last in Table",
    "Left Wave Curve Sec. Bif. Lines Intersection at point: 0.3 0.3",
    "Transitional Plane",
    "Display Table"};

// The accumulation and flux of the law at a state, with their Jacobians.
struct Fields {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  Fields(ConsLaw<2> const& law, V2 const& u) {
    ConsLaw<2>::Hessians D2G, D2F;
    law.evaluate(G, DG, D2G, F, DF, D2F, u, 1);
  }
};

double eigenvalue(ConsLaw<2> const& law, V2 const& u, Family family) {
  Fields const f(law, u);
  Eigenvalue ev;
  EigenProblem<2>().find_eigenvalue(f.DF, f.DG, family, ev);
  return ev.real;
}

// The lines of a text that begin with "{": the JSON that the sends wrote.
std::vector<std::string> sentJSON(std::string const& err) {
  std::vector<std::string> sent;
  for (auto const& l : runfiles::lines(err))
    if (!l.empty() && l[0] == '{') sent.push_back(l);
  return sent;
}

// The rows "x y speed" of a wave curve saved as Matlab data, as polylines:
// the header gives the point counts of the components, cumulated.
std::vector<std::vector<std::array<double, 3>>> waveCurveRows(std::string const& text) {
  std::vector<std::string> const all = runfiles::lines(text);
  std::vector<std::vector<std::array<double, 3>>> components;
  if (all.size() < 6) return components;
  std::istringstream counts(all[5]);
  std::vector<std::size_t> cumulative;
  for (std::size_t n; counts >> n;) cumulative.push_back(n);
  std::size_t row = 6;
  for (std::size_t c = 1; c < cumulative.size(); ++c) {
    auto& component = components.emplace_back();
    for (std::size_t i = cumulative[c - 1]; i < cumulative[c] && row < all.size(); ++i, ++row) {
      std::istringstream is(all[row]);
      std::array<double, 3> r{};
      is >> r[0] >> r[1] >> r[2];
      component.push_back(r);
    }
  }
  return components;
}

// The crossing of two polylines of rows nearest to the guess, with the
// speeds interpolated there on each; false when they do not cross.
bool crossing(std::vector<std::vector<std::array<double, 3>>> const& a,
              std::vector<std::vector<std::array<double, 3>>> const& b, V2 const& guess, V2& at, double& speedA,
              double& speedB) {
  double best = std::numeric_limits<double>::infinity();
  for (auto const& ca : a)
    for (std::size_t i = 0; i + 1 < ca.size(); ++i)
      for (auto const& cb : b)
        for (std::size_t j = 0; j + 1 < cb.size(); ++j) {
          double const px = ca[i][0], py = ca[i][1], rx = ca[i + 1][0] - px, ry = ca[i + 1][1] - py;
          double const qx = cb[j][0], qy = cb[j][1], sx = cb[j + 1][0] - qx, sy = cb[j + 1][1] - qy;
          double const d = rx * sy - ry * sx;
          if (std::abs(d) < 1e-15) continue;
          double const t = ((qx - px) * sy - (qy - py) * sx) / d;
          double const u = ((qx - px) * ry - (qy - py) * rx) / d;
          if (t < 0 || t > 1 || u < 0 || u > 1) continue;
          V2 const x = makeVector(px + t * rx, py + t * ry);
          double const dist = std::hypot(x[0] - guess[0], x[1] - guess[1]);
          if (dist >= best) continue;
          best = dist;
          at = x;
          speedA = ca[i][2] + t * (ca[i + 1][2] - ca[i][2]);
          speedB = cb[j][2] + u * (cb[j + 1][2] - cb[j][2]);
        }
  return std::isfinite(best);
}

class WholeRunProgram : public runfiles::BatchRun {};

}  // namespace

TEST_F(WholeRunProgram, EverySubsystemsCommandComputesWhatTheMathematicsSaysAndTheRunReplays) {
  runfiles::Outcome const r = batch(wholeRun, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR: "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("unrecognized product"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("WaveCurveRiemannProblem"), std::string::npos) << r.err;
  TamsinConsLaw const law;
  std::string const out = runfiles::readFile(dir_ / "run.out");
  EXPECT_NE(out.find("\nCapillarity Form: Fraction\n"), std::string::npos) << out;

  // The Hugoniot locus of (0.2, 0.3): G(U) - G(U0) parallel to F(U) - F(U0).
  std::vector<std::string> const sent = sentJSON(r.err);
  ASSERT_EQ(sent.size(), 2u) << r.err;
  // The same locus both times.
  EXPECT_TRUE(sent[0] == sent[1]);
  nlohmann::json const hugoniot = nlohmann::json::parse(sent[0]);
  Fields const at0(law, makeVector(0.2, 0.3));
  std::size_t points = 0;
  for (auto const& line : hugoniot.at("classification_").at("classif_").at("plCurve_"))
    for (auto const& p : line) {
      V2 const u = makeVector(p.at("coords").at("data_").at(0).get<double>(),
                              p.at("coords").at("data_").at(1).get<double>());
      Fields const f(law, u);
      ConsLaw<2>::DVec const dG = f.G - at0.G, dF = f.F - at0.F;
      EXPECT_LT(std::abs(dG[0] * dF[1] - dG[1] * dF[0]), 1e-4) << u;
      ++points;
    }
  EXPECT_GT(points, 10u);

  // The rarefaction curve: the speed at each state is the slow eigenvalue.
  {
    std::istringstream is(runfiles::readFile(dir_ / "rarefaction.zul"));
    std::string line;
    std::size_t rows = 0;
    while (std::getline(is, line)) {
      if (line.find('\t') == std::string::npos) continue;
      std::istringstream ls(line);
      double x, y, s;
      if (!(ls >> x >> y >> s)) continue;
      EXPECT_NEAR(s, eigenvalue(law, makeVector(x, y), Family::Slow), 1e-5) << line;
      ++rows;
    }
    EXPECT_GT(rows, 5u);
  }

  // The extension of the Hugoniot locus through its closest point.
  EXPECT_GT(extensionpairs::check(law, runfiles::readFile(dir_ / "extension.zul"), "Hugoniot Extension"), 0u);

  // The Riemann problem: the left (forward) and right (backward) wave
  // curves cross near the guess, the left wave no faster than the right.
  V2 middle;
  double leftSpeed = 0, rightSpeed = 0;
  ASSERT_TRUE(crossing(waveCurveRows(runfiles::readFile(dir_ / "left.txt")),
                       waveCurveRows(runfiles::readFile(dir_ / "right.txt")), middleGuess, middle,
                       leftSpeed, rightSpeed));
  EXPECT_LE(leftSpeed, rightSpeed + 1e-6) << middle;

  // The simulation: with U(x/t) the profile, each component G_k is
  // conserved, int G(U) dxi = xi_b G(UR) - xi_a G(UL) + F(UL) - F(UR) over
  // [xi_a, xi_b], trapezoidal on the profile's nodes.
  {
    std::vector<std::array<double, 3>> rows;
    for (auto const& line : runfiles::lines(runfiles::readFile(dir_ / "simulation.zul"))) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream ls(line);
      std::array<double, 3> row{};
      if (ls >> row[0] >> row[1] >> row[2]) rows.push_back(row);
    }
    ASSERT_GT(rows.size(), 50u);
    EXPECT_NEAR(rows.front()[0], leftState[0], 1e-6);
    EXPECT_NEAR(rows.back()[0], rightState[0], 1e-6);
    Fields const left(law, leftState), right(law, rightState);
    double const a = rows.front()[2], b = rows.back()[2];
    for (std::size_t k = 0; k < 2; ++k) {
      double integral = 0;
      for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        Fields const f0(law, makeVector(rows[i][0], rows[i][1])), f1(law, makeVector(rows[i + 1][0], rows[i + 1][1]));
        integral += 0.5 * (f0.G[k] + f1.G[k]) * (rows[i + 1][2] - rows[i][2]);
      }
      double const expected = b * right.G[k] - a * left.G[k] + left.F[k] - right.F[k];
      // About 0.5% on 200 nodes: the shocks are smeared over a few cells.
      EXPECT_NEAR(integral, expected, 5e-3 * (b - a)) << "component " << k;
    }
  }

  // The stored results, listed by the table, and the files saved.
  std::vector<std::string> const keys = runfiles::tableKeys(out);
  for (char const* key : {"Hugoniot at point: 0.2 0.3", "Inflection", "Rarefaction Curve at point: 0.2 0.3"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << '\n' << out;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "hugoniot.zul"));
  // "Select Last in Table" selected the last entry, the second locus.
  std::string lastEntry;
  for (auto const& l : runfiles::lines(out))
    if (!l.empty() && l[0] == '\'') lastEntry = l;
  EXPECT_EQ(lastEntry.rfind("'Hugoniot at point: 0.2 0.3' 0x", 0), 0u) << lastEntry;
  EXPECT_TRUE(lastEntry.ends_with(" selected")) << lastEntry;

  // The output file replays to the same echo, keys and JSON.
  std::filesystem::copy_file(dir_ / "run.out", dir_ / "replay.in");
  runfiles::Outcome const again = runFile("replay.in", "replay.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err.find("ERROR: "), std::string::npos) << again.err;
  auto const withoutAddresses = [this](std::string const& file) {
    std::vector<std::string> j = journal(file);
    for (auto& l : j)
      if (auto const at = l.find("' 0x"); at != std::string::npos) l = l.substr(0, at + 1);
    return j;
  };
  EXPECT_EQ(withoutAddresses("replay.out"), withoutAddresses("run.out"));
  EXPECT_EQ(runfiles::tableKeys(runfiles::readFile(dir_ / "replay.out")), keys);
  EXPECT_TRUE(sentJSON(again.err) == sent);
}

// Profile orbits made by the program in batch runs: the orbit command, the
// profile settings, the increment modes, the Poincare section and the
// equilibria the orbits stop at, seen through the echoed lines and the
// debug channels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BatchRun.h"
#include "TamsinConsLaw.h"

namespace fs = std::filesystem;

namespace {

using runfiles::lines;
using runfiles::Outcome;

class ProfileProgram : public runfiles::BatchRun {};

}  // namespace

// Each orbit rebuilds the equilibria it stops at from the current
// "RefState"; a start outside the domain warns once per half orbit; the
// settings and orbit lines are echoed and replay to the same lines.
TEST_F(ProfileProgram, OrbitsFollowTheReferenceStateAndTheIncrementMode) {
  std::vector<std::string> const script{"% ProfileODE",
                                        "% SingularityCriterion",
                                        "Profile Max Integration Steps: 5000",
                                        "Profile Target Distance: 0.005",
                                        "Eigenvectors Info: On",
                                        "Increment Mode: Increase",
                                        "RefState: 0.2 0.3",
                                        "Profile Orbit at point: 0.25 0.35",
                                        "RefState: 0.3 0.2",
                                        "Profile Orbit at point: 0.25 0.35",
                                        "Increment Mode: BothWays",
                                        "Profile Orbit at point: 1.5 1.5"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
  // Every make of the profile announces its shock and the equilibria found
  // for it: the new reference state is seen by the second orbit.
  EXPECT_EQ(occurrences(r.err, "refState() = 0.2 0.3\n"), 1) << r.err;
  EXPECT_EQ(occurrences(r.err, "refState() = 0.3 0.2\n"), 2) << r.err;
  EXPECT_EQ(occurrences(r.err, "ProfileODEOrbit<N>: found "), 3) << r.err;
  // Outside the domain: one warning for each of the two half orbits.
  EXPECT_EQ(occurrences(r.err, "was applied to the initial point 1.5 1.5"), 2) << r.err;
  std::vector<std::string> const echoed = journal("run.out");
  EXPECT_EQ(echoed, script);
  fs::copy_file(dir_ / "run.out", dir_ / "replay.in");
  Outcome const again = runFile("replay.in", "again.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(journal("again.out"), script);
}

// With the section switched on, the next orbit stops where it crosses the
// Poincare segment; switched off, it runs to the equilibrium.
TEST_F(ProfileProgram, APoincareSegmentStopsTheNextOrbit) {
  std::vector<std::string> const script{"RefState: 0.3 0.2",
                                        "Increment Mode: Decrease",
                                        "Poincare Segment at points: 0.2 0.28 0.4 0.28",
                                        "% StoppingCriterion",
                                        "Profile Orbit at point: 0.25 0.35",
                                        "Is Poincare Segment Enabled: 1",
                                        "Profile Orbit at point: 0.25 0.35",
                                        "Is Poincare Segment Enabled: 0",
                                        "Profile Orbit at point: 0.25 0.35"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_EQ(occurrences(r.err, "stopping criterion Segment says to stop"), 1) << r.err;
  EXPECT_EQ(occurrences(r.err, "stopping criterion Singularity says to stop"), 2) << r.err;
  EXPECT_EQ(journal("run.out"), script);
}

namespace {

using V = VecMat::FixedVector<double, 2>;

// The states listed by the "Equilibria" debug channel, one block per make.
std::vector<std::vector<V>> equilibriaBlocks(std::string const& err) {
  std::vector<std::vector<V>> blocks;
  std::vector<std::string> const all = lines(err);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != "Equilibria<N, P>::make(): equilibriumList_ = ") continue;
    blocks.emplace_back();
    for (std::size_t k = i + 1; k < all.size(); ++k) {
      std::istringstream is(all[k]);
      double x = 0.0, y = 0.0;
      if (all[k].empty() || !(std::isdigit(static_cast<unsigned char>(all[k][0])) || all[k][0] == '-') ||
          !(is >> x >> y))
        break;
      blocks.back().push_back(VecMat::makeVector(x, y));
    }
  }
  return blocks;
}

// F(U) - F(U0) - s (G(U) - G(U0)) of the three-phase law, its largest entry.
double jumpResidual(ConsLaw<2> const& law, V const& u0, V const& u, double s) {
  ConsLaw<2>::DVec G0, F0, G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G0, DG, D2G, F0, DF, D2F, u0, 0);
  law.evaluate(G, DG, D2G, F, DF, D2F, u, 0);
  return std::max(std::abs(F[0] - F0[0] - s * (G[0] - G0[0])), std::abs(F[1] - F0[1] - s * (G[1] - G0[1])));
}

}  // namespace

// "Equilibria at point" picks the current shock from the reference state
// to the point of the sent locus nearest to the given point, then lists
// the equilibria of that shock; "Equilibria at speed" lists those of
// "RefState" and the given speed. Every listed state is joined to the
// reference state by the jump condition at the shock's speed.
TEST_F(ProfileProgram, EquilibriaAtAPointPickTheShockOnTheLocus) {
  std::vector<std::string> const script{"Hugoniot at point: 0.2 0.3", "Send Hugoniot: -", "% ShockWave",
                                        "% Equilibria", "Equilibria at point: 0.5 0.2",
                                        "Equilibria at speed: 0.7"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_EQ(journal("run.out"), script);

  // The nearest point of the sent locus, over its segments.
  nlohmann::json locus;
  for (auto const& l : lines(r.err))
    if (!l.empty() && l[0] == '{') locus = nlohmann::json::parse(l);
  ASSERT_FALSE(locus.is_null()) << r.err;
  auto const state = [](nlohmann::json const& p) {
    return VecMat::makeVector(p.at("data_").at(0).get<double>(), p.at("data_").at(1).get<double>());
  };
  V const guess = VecMat::makeVector(0.5, 0.2);
  V nearest = guess;
  double best = 1e300;
  for (auto const& line : locus.at("classification_").at("classif_").at("plCurve_"))
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      V const a = state(line[i].at("coords")), b = state(line[i + 1].at("coords"));
      V const d = b - a;
      double const dd = d[0] * d[0] + d[1] * d[1];
      double t = dd > 0 ? ((guess[0] - a[0]) * d[0] + (guess[1] - a[1]) * d[1]) / dd : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      V const p = a + t * d;
      double const dist = VecMat::norm(p - guess);
      if (dist < best) best = dist, nearest = p;
    }

  // The chosen shock: its first trace.
  std::smatch m;
  std::regex const shock(R"(left state = (\S+) (\S+), right state = (\S+) (\S+), shock speed = (\S+), sense = (\w+))");
  ASSERT_TRUE(std::regex_search(r.err, m, shock)) << r.err;
  V const left = VecMat::makeVector(std::stod(m[1]), std::stod(m[2]));
  V const right = VecMat::makeVector(std::stod(m[3]), std::stod(m[4]));
  double const sigma = std::stod(m[5]);
  EXPECT_EQ(m[6], "Forward");
  EXPECT_NEAR(left[0], 0.2, 1e-12);
  EXPECT_NEAR(left[1], 0.3, 1e-12);
  EXPECT_NEAR(right[0], nearest[0], 1e-5);
  EXPECT_NEAR(right[1], nearest[1], 1e-5);

  TamsinConsLaw law;
  V const u0 = VecMat::makeVector(0.2, 0.3);
  // Six printed digits: residuals of order 1e-6; a state one grid cell off
  // the speed level gives about 1e-2.
  EXPECT_LT(jumpResidual(law, u0, right, sigma), 1e-4);
  std::vector<std::vector<V>> const blocks = equilibriaBlocks(r.err);
  ASSERT_EQ(blocks.size(), 2U) << r.err;
  ASSERT_GE(blocks[0].size(), 2U) << r.err;
  EXPECT_NEAR(VecMat::norm(blocks[0][0] - u0), 0.0, 1e-12);
  bool sawChosen = false;
  for (V const& u : blocks[0]) {
    EXPECT_LT(jumpResidual(law, u0, u, sigma), 1e-4) << u;
    sawChosen = sawChosen || VecMat::norm(u - right) < 1e-3;
  }
  EXPECT_TRUE(sawChosen) << r.err;
  ASSERT_GE(blocks[1].size(), 2U) << r.err;
  for (V const& u : blocks[1]) EXPECT_LT(jumpResidual(law, u0, u, 0.7), 1e-4) << u;

  fs::copy_file(dir_ / "run.out", dir_ / "replay.in");
  Outcome const again = runFile("replay.in", "again.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(journal("again.out"), script);
}

// Every name over the chosen shock and its speed companions runs in batch
// after a Hugoniot locus, each making the equilibria of its shock, and the
// output file replays to the same lines and the same equilibria.
TEST_F(ProfileProgram, NamesOverTheChosenShockRunAndReplay) {
  std::vector<std::string> const script{"Hugoniot at point: 0.2 0.3",
                                        "% Equilibria",
                                        "Equilibria at point: 0.5 0.2",
                                        "Shock Eigenvectors at point: 0.5 0.2",
                                        "All Eigenvectors at point: 0.5 0.2",
                                        "All Eigenvectors at speed: 0.7",
                                        "Profile Flow at point: 0.5 0.2",
                                        "Profile Flow at speed: 0.7",
                                        "Shock Invariant Manifolds at point: 0.5 0.2",
                                        "All Invariant Manifolds at point: 0.5 0.2",
                                        "All Invariant Manifolds at speed: 0.7",
                                        "Connected Invariant Manifolds at point: 0.5 0.2",
                                        "Change Point Invariant Manifolds at point: 0.5 0.2",
                                        "Perturbed Invariant Manifolds at point: 0.5 0.2",
                                        "Equilibria at provided point",
                                        "Flow at provided point",
                                        "All Invariant Manifolds at provided point",
                                        "Optimize Speed Range"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  // The one warning: the script has no model label line.
  EXPECT_EQ(occurrences(r.err, "WARNING"), 1) << r.err;
  EXPECT_EQ(journal("run.out"), script);
  // Each name but "Equilibria at provided point" (the choice alone) and
  // "Optimize Speed Range" lists equilibria at least once.
  std::vector<std::vector<V>> const blocks = equilibriaBlocks(r.err);
  EXPECT_GE(blocks.size(), script.size() - 4) << r.err;
  fs::copy_file(dir_ / "run.out", dir_ / "replay.in");
  Outcome const again = runFile("replay.in", "again.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(journal("again.out"), script);
  EXPECT_EQ(equilibriaBlocks(again.err), blocks);
}

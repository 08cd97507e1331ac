// The solution of a strong pair, (0.9, 0.05) -> (0.1, 0.05) (a slow shock,
// a fast fan and the fast shock sonic at its end), is the limit of
// vanishing viscosity of the law evaluated on its own: the Lax-Friedrichs
// scheme of RusanovReference.h converges to it. And the program's Riemann
// simulation converges to it too, at its default settings (the time step
// held to the Courant number asked for on the profile's speeds) as with
// "Adaptive CFL".
//
// Both schemes are of first order: their L1 distance from a solution of
// shocks and fans is O(h log(1/h)) (a Lax shock keeps a profile a few cells
// wide, a fan's corners round over a few cells), but at the fast shock,
// whose speed is the characteristic speed of its left state, the
// characteristics run alongside it and it spreads like a contact, by
// sqrt(viscosity x t), O(sqrt(h)). Halving the cell thus takes at least
// the factor 1 / sqrt(2) off the distance.
//
// Three runs of the program side by side (the Riemann problem; the default
// and the adaptive simulation, each at 400 and 800 cells) and the
// Lax-Friedrichs runs: some 3 s of processor time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ParallelBatch.h"
#include "RiemannTable.h"
#include "RusanovReference.h"
#include "TestFiles.h"

namespace {

using namespace riemanntable;

class SimulationLimit : public runfiles::TestFolder {};

// The profile of the Lax-Friedrichs scheme read as the simulation's.
std::vector<Cell> cells(std::vector<reference::FiniteVolumeCell> const& fv) {
  std::vector<Cell> rows;
  for (auto const& c : fv) rows.push_back({c.U, c.xi});
  return rows;
}

TEST_F(SimulationLimit, TheStrongWaterEdgeSolutionIsTheLimitOfBothSchemes) {
  reference::ThreePhase const law;
  Pair const pair{"strong, water edge", {0.9, 0.05}, {0.1, 0.05}};
  Vec const crossing{0.903013, 0.0442368};  // of the pair's two wave curves
  struct Variant {
    char const* name;
    std::vector<std::string> settings;
  };
  std::vector<Variant> const variants{{"default", {}}, {"adaptive", {"Adaptive CFL: 1"}}};
  std::vector<runfiles::BatchJob> jobs{{dir_ / "riemann", riemannScript(pair, crossing)}};
  for (Variant const& v : variants) jobs.push_back({dir_ / v.name, simulationScript(pair, {400, 800}, v.settings)});
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(jobs);
  Outcome const o = judge(law, pair, runs[0].status, runs[0].err);
  ASSERT_TRUE(o.solved) << o.why;
  ASSERT_EQ(o.checked.sequence(), "1S 2R 2S");
  std::vector<Entry> const& solution = o.checked.solution;

  // Every speed of the solution lies in [0.118, 1.47]. The scheme's
  // viscosity a h / 2 (a = 2.22) spreads a wave by some sqrt(a h) = 0.14
  // at 400 cells: the domain reaches more than seven of these past both
  // ends, so the end cells keep the end states.
  double const xLeft = -1.0, xRight = 2.5;
  std::vector<reference::FiniteVolumeCell> const fv400 =
      reference::rusanovProfile(law, pair.left, pair.right, 400, xLeft, xRight);
  // The scheme conserves: with the end states held beyond the domain, the
  // cells' sum grows by F(UL) - F(UR) per unit of time, to rounding (a
  // thousand steps, each adding at most some 1e-16 times the domain's
  // length).
  Vec initial{0, 0}, final{0, 0};
  double const h = (xRight - xLeft) / 400;
  for (auto const& c : fv400)
    initial = initial + h * (c.xi < 0 ? pair.left : pair.right), final = final + h * c.U;
  Vec const gain = final - initial - (law.flux(pair.left) - law.flux(pair.right));
  EXPECT_LT(reference::norm(gain), 1e-12) << text(gain);
  double const lf400 = distance(cells(fv400), solution);
  double const lf800 =
      distance(cells(reference::rusanovProfile(law, pair.left, pair.right, 800, xLeft, xRight)), solution);
  EXPECT_LE(lf800, lf400 / std::sqrt(2.0)) << "Lax-Friedrichs: " << lf400 << " at 400 cells, " << lf800 << " at 800";

  for (std::size_t k = 0; k < variants.size(); ++k) {
    std::vector<Cell> const sim400 = readProfile(runfiles::readFile(dir_ / variants[k].name / "sim400.zul"));
    std::vector<Cell> const sim800 = readProfile(runfiles::readFile(dir_ / variants[k].name / "sim800.zul"));
    ASSERT_EQ(sim400.size(), 400u) << runs[k + 1].err;
    ASSERT_EQ(sim800.size(), 800u) << runs[k + 1].err;
    double const d400 = distance(sim400, solution), d800 = distance(sim800, solution);
    EXPECT_LE(d800, d400 / std::sqrt(2.0))
        << "the " << variants[k].name << " simulation: " << d400 << " at 400 cells, " << d800 << " at 800";
  }
}

}  // namespace

// Profile orbits made by the program in batch runs: the orbit command, the
// profile settings, the increment modes, the Poincare section and the
// equilibria the orbits stop at, seen through the echoed lines and the
// debug channels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BatchRun.h"

namespace fs = std::filesystem;

namespace {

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

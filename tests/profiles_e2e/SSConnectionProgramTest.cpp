// Saddle-saddle connections made by the program in batch runs: the steps
// run one after the other, the whole connection at a picked point and
// dragged with the reference state, its two settings, and the replay of
// the run file, seen through the echoed lines, the warnings and the debug
// channel of the search.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BatchRun.h"

namespace fs = std::filesystem;

namespace {

using runfiles::Outcome;
using runfiles::withoutHeaderWarning;

std::string const emptySteps = "WARNING: SSBisectionSteps<N>::geomObj(): invariant manifold list is empty\n";

class SSConnectionProgram : public runfiles::BatchRun {
protected:
  // The run file of a batch run r of the script holds the script and
  // replays to the same lines and the same standard error.
  void expectReplay(Outcome const& r, std::vector<std::string> const& script) {
    EXPECT_EQ(journal("run.out"), script);
    fs::copy_file(dir_ / "run.out", dir_ / "replay.in");
    Outcome const again = runFile("replay.in", "again.out");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(journal("again.out"), script);
    EXPECT_EQ(again.err, withoutHeaderWarning(r.err));
  }
};

}  // namespace

// Before any bisection there is no step to show: a warning, and the run
// goes on without failing.
TEST_F(SSConnectionProgram, StepsBeforeAnyBisectionWarn) {
  std::vector<std::string> const script{"SS Bisection Steps", "Family: Fast"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err), emptySteps);
  EXPECT_EQ(journal("run.out"), script);
}

// The steps and the whole connection on the model: the search mode stops
// before the bisection, the step results drive the same search by hand, a
// drag moves the reference state, and the run file replays to the same
// lines and the same trace. The counts below are those of the contoured
// Hugoniot locus.
TEST_F(SSConnectionProgram, StepsConnectionsAndDragReplay) {
  std::vector<std::string> const script{"Calculation Mode: General",
                                        "% SSConnection",
                                        "SS Bisection Steps",
                                        "RefState: 0.2 0.3",
                                        "Hugoniot at point: 0.2 0.3",
                                        "Sotomayor Line at points: 0 0.4 0.6 0.4",
                                        "Saddle to Saddle Conn. Calc. Mode: Search",
                                        "Saddle to Saddle Connection at point: 0.47 0.42",
                                        "Show SS Bisection Steps: 1",
                                        "SS Connection Guess at point: 0.47 0.42",
                                        "SS Connection Search",
                                        "SS Bisection Start",
                                        "SS Bisection Steps",
                                        "Saddle to Saddle Conn. Calc. Mode: Calculation",
                                        "Saddle to Saddle Connection at point: 0.47 0.42",
                                        "Saddle to Saddle Connection Drag at point: 0.21 0.3",
                                        "SS Connection at provided point"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
  // The first steps line and the one after a bisection without a bracket.
  EXPECT_EQ(occurrences(r.err, emptySteps), 2) << r.err;
  // Three whole connections, the first in search mode only; the bisection
  // runs in the three others and in "SS Bisection Start".
  EXPECT_EQ(occurrences(r.err, "SSConnectionBase<N>::make(): connCalcMode_ = Search\n"), 1) << r.err;
  EXPECT_EQ(occurrences(r.err, "SSConnectionBase<N>::make(): connCalcMode_ = Calculation\n"), 3) << r.err;
  EXPECT_EQ(occurrences(r.err, "SSConnectionBase<N>::makeBisection():\n"), 4) << r.err;
  // The guess's shock ends at the point of the locus nearest to the pick,
  // and its candidates reach the section line.
  EXPECT_GE(occurrences(r.err, "oppState_ = 0.47"), 1) << r.err;
  EXPECT_GT(occurrences(r.err, "status: BothOrbitsCrossSL\n"), 0) << r.err;
  // The two connections and the guess start from the first reference
  // state; the drag searches from the moved one, and so does the connection
  // after it.
  EXPECT_EQ(occurrences(r.err, "refState_ = 0.2 0.3\n"), 3) << r.err;
  EXPECT_EQ(occurrences(r.err, "refState_ = 0.21 0.3\n"), 2) << r.err;
  expectReplay(r, script);
}

// The transitional wave-curve connection between a stored slow forward and
// fast backward wave curve: its setting, the whole connection in both
// modes and its steps by hand run without failing and replay. The trial in
// Calculation mode whose locus misses the other curve is warned about,
// which it can only be once both curves were found.
TEST_F(SSConnectionProgram, TransWaveCurveConnectionStepsAndReplay) {
  std::vector<std::string> const script{"Family: Slow",
                                        "Sense: Forward",
                                        "Wave Curve at point: 0.2 0.3",
                                        "Family: Fast",
                                        "Sense: Backward",
                                        "Wave Curve at point: 0.5 0.2",
                                        "Sotomayor Line at points: 0 0.4 0.6 0.4",
                                        "Trans. Wave Curve Conn. Calc. Mode: Search",
                                        "Trans. Wave Curve Conn. at point: 0.3 0.3",
                                        "TransWaveCurve Guess at point: 0.3 0.3",
                                        "TransWaveCurve Search",
                                        "TransWaveCurve Bisection Start",
                                        "TransWaveCurve Bisection Steps",
                                        "Trans. Wave Curve Conn. Calc. Mode: Calculation",
                                        "Trans. Wave Curve Conn. at point: 0.3 0.3"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_GE(occurrences(r.err, "does not cross the other wave curve\n"), 1) << r.err;
  expectReplay(r, script);
}

// Without stored wave curves nothing is set up: the connection and the
// search each say so in a warning, and the run does not fail.
TEST_F(SSConnectionProgram, TransWaveCurveConnectionWithoutWaveCurvesWarns) {
  std::vector<std::string> const script{"Trans. Wave Curve Conn. at point: 0.3 0.3", "TransWaveCurve Search"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err),
            "WARNING: TransWaveCurveConnection: no stored left and right wave curves to connect\n"
            "WARNING: SSConnectionSearch<N>::make(): no bracket found: bisection is not possible\n");
  EXPECT_EQ(journal("run.out"), script);
}

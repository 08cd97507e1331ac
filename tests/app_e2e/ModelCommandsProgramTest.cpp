// The three-phase model's settings commands in batch runs of the program:
// the secondary-bifurcation line label and sense and the capillarity form
// are commands of every run (also of a batch replay of a GUI run's output),
// a value they cannot read warns and the run goes on, the application's
// crossings with the secondary-bifurcation locus are not commands with this
// model, and the output file replays to the same echo and stored results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchRun.h"
#include "TestVectors.h"
#include "TamsinConsLaw.h"

namespace {

class ModelCommandsProgram : public runfiles::BatchRun {};

using runfiles::tableKeys;

std::vector<std::string> warnings(std::string const& err) {
  std::vector<std::string> w;
  for (auto const& l : runfiles::lines(runfiles::withoutHeaderWarning(err)))
    if (!l.empty()) w.push_back(l);
  return w;
}

TEST_F(ModelCommandsProgram, SettingsCommandsRunAndTheirOutputReplays) {
  std::vector<std::string> const script{"Sec. Bif. Line Label: b1",
                                        "Sec. Bif. Line Label: 1",
                                        "Sec. Bif. Line Label: 4",
                                        "Sec. Bif. Sense: Backward",
                                        "Capillarity Form: poly",
                                        "Capillarity Form: 2",
                                        "Left Wave Curve Sec. Bif. Intersection",
                                        "Hugoniot at point: 0.2 0.3",
                                        "Display Table"};
  // The two refused lines fail the run.
  runfiles::Outcome const first = batch(script, "first.out");
  EXPECT_EQ(first.status, 1);
  std::vector<std::string> const expectedWarnings{
      "WARNING: Notifier::extract(): setting \"Sec. Bif. Line Label\": cannot read a value from \"4\"",
      "WARNING: Factory<7Command>: unrecognized product 'Left Wave Curve Sec. Bif. Intersection'"};
  EXPECT_EQ(warnings(first.err), expectedWarnings);
  std::vector<std::string> const echo = journal("first.out");
  ASSERT_GE(echo.size(), script.size());
  EXPECT_EQ(std::vector<std::string>(echo.begin(), echo.begin() + long(script.size())), script);
  std::vector<std::string> const keys = runfiles::tableKeys(runfiles::readFile(dir_ / "first.out"));
  EXPECT_EQ(keys, std::vector<std::string>{"Hugoniot at point: 0.2 0.3"});

  // The output file replays to the same echo, warnings and stored results.
  runfiles::Outcome const second = runFile("first.out", "second.out");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(warnings(second.err), expectedWarnings);
  std::vector<std::string> const replayed = journal("second.out");
  ASSERT_GE(replayed.size(), script.size());
  EXPECT_EQ(std::vector<std::string>(replayed.begin(), replayed.begin() + long(script.size())), script);
  EXPECT_EQ(runfiles::tableKeys(runfiles::readFile(dir_ / "second.out")), keys);
}

// The lines a GUI run writes when the capillarity form, the line label and
// the sense are picked in its panels run in batch without a warning.
TEST_F(ModelCommandsProgram, TheJournalLinesOfTheModelsWidgetsReplayInBatch) {
  runfiles::Outcome const r = batch({"# Tamsin Model", "Capillarity Form: Fraction", "Sec. Bif. Line Label: B1",
                                     "Sec. Bif. Sense: Both", "Vary Parameters in Table"},
                                    "run.out");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

// The states a run sent as JSON ("Send RefState: -") to standard error, in
// order.
std::vector<VecMat::FixedVector<double, 2>> sentStates(std::string const& err) {
  std::vector<VecMat::FixedVector<double, 2>> states;
  for (auto const& l : runfiles::lines(err))
    if (!l.empty() && l[0] == '{') {
      auto const j = nlohmann::json::parse(l);
      states.push_back(VecMat::makeVector(j.at("data_")[0].get<double>(), j.at("data_")[1].get<double>()));
    }
  return states;
}

// After a left wave curve, "Left Wave Curve Sec. Bif. Lines Intersection at
// point" writes the crossing nearest to the point into the opposite state
// (the run's second state, read back by copying it to the reference state
// and sending that): a state on one of the three base lines, from a vertex
// of the saturation triangle through the umbilic point (muw, muo)/(muw + muo
// + mug), and on the wave curve (the curve's closest point to it is itself);
// nothing is stored.
TEST_F(ModelCommandsProgram, TheLeftCrossingLandsInTheOppositeStateOnABaseLineAndTheCurve) {
  runfiles::Outcome const r = batch({"Left Wave Curve at point: 0.2 0.3",
                                     "OppState: -1 -1",
                                     "Left Wave Curve Sec. Bif. Lines Intersection at point: 0.26 0.26",
                                     "Copy OppState to RefState",
                                     "Send RefState: -",
                                     "Display Table",
                                     "Copy OppState to Guess",
                                     "Left Wave Curve Closest Point at provided point",
                                     "Copy OppState to RefState",
                                     "Send RefState: -"},
                                    "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(runfiles::withoutHeaderWarning(r.err).find("WARNING"), std::string::npos) << r.err;
  EXPECT_EQ(tableKeys(runfiles::readFile(dir_ / "run.out")),
            std::vector<std::string>{"Wave Curve at point: 0.2 0.3"});
  auto const sent = sentStates(r.err);
  ASSERT_EQ(sent.size(), 2u) << r.err;
  auto const X = sent[0];
  ASSERT_GE(X[0], 0.0) << "no crossing was written";
  TamsinConsLaw const law;
  double const sum = law.muw() + law.muo() + law.mug();
  auto const U = VecMat::makeVector(law.muw() / sum, law.muo() / sum);
  double const onLine = std::min({lineDistance(X, VecMat::makeVector(0.0, 0.0), U),
                                  lineDistance(X, VecMat::makeVector(1.0, 0.0), U),
                                  lineDistance(X, VecMat::makeVector(0.0, 1.0), U)});
  EXPECT_LT(onLine, 1e-6) << X;
  EXPECT_LT(std::hypot(X[0] - 0.26, X[1] - 0.26), 0.2) << X;
  EXPECT_LT(VecMat::norm(sent[1] - X), 1e-6) << X << " " << sent[1];
}

// The crossing of the left wave curve with the base lines and the
// transitional Riemann problem between the two crossings add nothing to the
// stored results; the problem without crossings computes nothing and does
// not fail; "Transitional Plane" fills the transitional map, which "Save
// Transitional Map to file" writes, one line or more per map point.
TEST_F(ModelCommandsProgram, CrossingsAndTransitionalCommandsStoreNothing) {
  runfiles::Outcome const none = batch({"Transitional Riemann Problem", "Display Table"}, "none.out");
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(warnings(none.err), std::vector<std::string>{});
  EXPECT_EQ(runfiles::tableKeys(runfiles::readFile(dir_ / "none.out")), std::vector<std::string>{});

  std::string const map = (dir_ / "map").string();
  std::vector<std::string> const script{"% WaveGroup",
                                        "Left Wave Curve at point: 0.2 0.3",
                                        "Right Wave Curve at point: 0.6 0.3",
                                        "Left Wave Curve Sec. Bif. Lines Intersection at point: 0.26 0.26",
                                        "Right Wave Curve Sec. Bif. Lines Intersection at point: 0.45 0.45",
                                        "Transitional Riemann Problem",
                                        "Transitional Plane",
                                        "Save Transitional Map to file: " + map,
                                        "Display Table"};
  runfiles::Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  for (auto const& w : warnings(r.err)) {
    EXPECT_EQ(w.find("ERROR"), std::string::npos) << w;
    EXPECT_EQ(w.find("incompatible"), std::string::npos) << w;
  }
  std::vector<std::string> const keys = runfiles::tableKeys(runfiles::readFile(dir_ / "run.out"));
  // Only the two wave curves are stored (under the wave curve's own name).
  EXPECT_EQ(keys, (std::vector<std::string>{"Wave Curve at point: 0.2 0.3", "Wave Curve at point: 0.6 0.3"}));
  std::size_t saved = 0;
  for (auto const& entry : std::filesystem::directory_iterator(dir_))
    if (entry.path().stem() == "map" && entry.path().extension() != ".in")
      saved = runfiles::lines(runfiles::readFile(entry.path())).size();
  EXPECT_GT(saved, 10u);
}


// A refusal of the transitional wave group (here: the two crossings lie on
// different base lines) is a failure of the run: its "Error: " line is
// written and the batch run ends with status 1.
TEST_F(ModelCommandsProgram, ARefusedTransitionalWaveGroupFailsTheRun) {
  runfiles::Outcome const r = batch({"Left Wave Curve at point: 0.3 0.25", "Right Wave Curve at point: 0.2 0.3",
                                     "Left Wave Curve Sec. Bif. Lines Intersection at point: 0.3 0.25",
                                     "Right Wave Curve Sec. Bif. Lines Intersection at point: 0.2 0.3",
                                     "Transitional Riemann Problem"},
                                    "refused.out");
  EXPECT_NE(r.err.find("Error: Left and right intersections do not occur on same secondary bifurcation line\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.status, 1) << r.err;
}

}  // namespace

// Wave curves in batch runs of the program: the wave curve of a point and
// the left and right curves of a Riemann problem, traced on the
// "WaveCurve" channel, stored under their keys, the step count as a
// setting within its bounds, and an output file that replays to the same
// table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "TestFiles.h"

namespace {

class WaveCurveProgram : public runfiles::BatchRun {
protected:
  // The keys of the stored results that "Display Table" lists.
  std::vector<std::string> tableKeys(std::string const& file) {
    std::vector<std::string> keys;
    std::regex const entry("^'(.*)' 0x[0-9a-f]+( selected)?$");
    std::smatch m;
    for (std::string const& line : journal(file))
      if (std::regex_match(line, m, entry)) keys.push_back(m[1]);
    return keys;
  }
};

std::size_t count(std::string const& text, std::string const& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(WaveCurveProgram, CurvesAreTracedStoredAndReplayed) {
  auto const r = batch({"% WaveCurve", "Wave Curve at point: 0.2 0.3", "Left Wave Curve at point: 0.25 0.3",
                        "Right Wave Curve at point: 0.3 0.25", "Max Wave Curve Segments: 3",
                        "Wave Curve at point: 0.2 0.2", "Wave Curve at point: 0.2 0.2", "Display Table"},
                       "first.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos);
  // Three curves from the start, then two steps of one curve in step mode.
  EXPECT_EQ(count(r.err, "WaveCurve<N>::make(): automatic mode\n"), 3u);
  EXPECT_EQ(count(r.err, "WaveCurve<N>::make(): step mode\n"), 2u);
  EXPECT_EQ(count(r.err, "\nWaveCurve<N>::makeInit(): after init:\n"), 4u);
  EXPECT_NE(r.err.find("WaveCurve<N>::addSegment(\"Shock Segment\"):\n"), std::string::npos);
  EXPECT_NE(r.err.find("WaveCurve<N>::addSegment(\"Composite Segment\"):\n"), std::string::npos);
  std::vector<std::string> const keys = tableKeys("first.out");
  EXPECT_EQ(keys, (std::vector<std::string>{"Wave Curve at point: 0.2 0.3", "Wave Curve at point: 0.25 0.3",
                                            "Wave Curve at point: 0.3 0.25", "Wave Curve at point: 0.2 0.2",
                                            "Wave Curve at point: 0.2 0.2"}));
  std::filesystem::copy_file(dir_ / "first.out", dir_ / "replay");
  auto const again = runFile("replay", "second.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(tableKeys("second.out"), keys);
}

TEST_F(WaveCurveProgram, TheStepCountStaysWithinItsBounds) {
  auto const r = batch({"Max Wave Curve Segments: 21", "Max Wave Curve Segments: 20"}, "out");
  EXPECT_NE(r.err.find("WARNING: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Max Wave Curve Segments"), std::string::npos) << r.err;
  std::vector<std::string> const lines = journal("out");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Max Wave Curve Segments: 20"), lines.end());
}

// A change of the left curve's family after start-up reaches the curve: its
// trace is that of the shared wave curve of that family and the left sense,
// and differs from the start-up family's.
TEST_F(WaveCurveProgram, TheLeftCurveFollowsALaterFamilySetting) {
  auto const traceOf = [this](std::vector<std::string> script, std::string const& out) {
    script.insert(script.begin(), "% WaveCurve");
    auto const r = batch(script, out);
    EXPECT_EQ(r.status, 0) << r.err;
    return std::regex_replace(r.err, std::regex("0x[0-9a-f]+"), "");
  };
  std::string const left = traceOf({"Left Wave Curve Family: Fast", "Left Wave Curve at point: 0.25 0.3"}, "a");
  std::string const shared = traceOf({"Family: Fast", "Sense: Forward", "Wave Curve at point: 0.25 0.3"}, "b");
  std::string const startUp = traceOf({"Left Wave Curve at point: 0.25 0.3"}, "c");
  EXPECT_NE(left.find("WaveCurve<N>::make(): automatic mode"), std::string::npos);
  EXPECT_EQ(left, shared);
  EXPECT_NE(left, startUp);
}

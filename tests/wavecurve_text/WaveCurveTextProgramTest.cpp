// Wave curves saved as text and read back, in batch runs of the program:
// a saved, read and saved again curve gives the same text up to the
// identities (object addresses), links and branches included; a read curve
// solves the Riemann problem as the made one; a file that fails part-way
// or links its components into a cycle leaves the curve as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "BatchRun.h"
#include "TestFiles.h"
#include "WaveCurveTexts.h"

namespace {

using runfiles::readFile;
using wavecurve_text::expectSameWords;
using wavecurve_text::renamed;
using wavecurve_text::waveGroups;

// The first occurrence of `from` in the text replaced by `to`.
std::string replaced(std::string text, std::string const& from, std::string const& to) {
  std::size_t const at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

char const* const curveScript[] = {"Family: Fast", "Sense: Backward", "Wave Curve at point: 0.1 1e-6"};

class WaveCurveText : public runfiles::BatchRun {
protected:
  // The text of the wave curve of the fast family backward from (0.1, 1e-6).
  std::string savedCurve() {
    auto const r = batch({curveScript[0], curveScript[1], curveScript[2], "Save Wave Curve to file: a"}, "a.out");
    EXPECT_EQ(r.status, 0) << r.err;
    return readFile(dir_ / "a.zul");
  }
};

}  // namespace

TEST_F(WaveCurveText, SavedReadAndSavedAgainIsTheSameUpToIdentities) {
  auto const r = batch({curveScript[0], curveScript[1], curveScript[2], "Save Wave Curve to file: a",
                        "Read Wave Curve from file: a.zul", "Save Wave Curve to file: b"},
                       "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string const a = readFile(dir_ / "a.zul"), b = readFile(dir_ / "b.zul");
  // A curve of several segments with links and branches.
  EXPECT_NE(a.find("Segment #3: "), std::string::npos) << a;
  EXPECT_NE(a.find("Branch::size(): "), std::string::npos) << a;
  EXPECT_NE(a.find("Shock Segment:\n"), std::string::npos) << a;
  EXPECT_EQ(renamed(a), renamed(b));
}

TEST_F(WaveCurveText, EmptyCurveHasFiveLines) {
  auto const r = batch({"Family: Slow", "Sense: Forward", "Wave Curve at point: 3 3", "Save Wave Curve to file: e",
                        "Read Wave Curve from file: e.zul", "Save Wave Curve to file: f"},
                       "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string const expected =
      "WaveCurve\nRefState\tFamily\tSense\n3 3\tSlow\tForward\nSegmentPtrList::size(): 0\nBranchList::size(): 0\n";
  EXPECT_EQ(readFile(dir_ / "e.zul"), expected);
  EXPECT_EQ(readFile(dir_ / "f.zul"), expected);
}

TEST_F(WaveCurveText, NamesAreReadInAnyCase) {
  std::string const a = savedCurve();
  std::string text = replaced(a, "\tFast\tBackward\n", "\tfAST\tbackward\n");
  text = replaced(text, "Segment #2: Shock\t", "Segment #2: SHOCK\t");
  text = replaced(text, "SegmentType: Rarefaction\n", "SegmentType: rarefaction\n");
  text = replaced(text, "Rarefaction\tFast\tBackward\tAdmissible\t", "RAREFACTION\tfast\tBACKWARD\tadmissible\t");
  runfiles::writeFile(dir_ / "lower.txt", text);
  auto const r = batch({"Read Wave Curve from file: lower.txt", "Save Wave Curve to file: b"}, "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(renamed(readFile(dir_ / "b.zul")), renamed(a));
}

TEST_F(WaveCurveText, SegmentLineOfNoKindGetsNoSegment) {
  std::string const a = savedCurve();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(a, m, std::regex("SegmentPtrList::size\\(\\): (\\d+)\n")));
  int const n = std::stoi(m[1]);
  std::string const table = "Segment #" + std::to_string(n - 1) + ": ";
  std::size_t const lastLine = a.find('\n', a.find(table)) + 1;
  std::string text = a;
  text.insert(lastLine, "Segment #" + std::to_string(n) + ": Unrecognized\t0\n");
  text = replaced(text, m[0], "SegmentPtrList::size(): " + std::to_string(n + 1) + "\n");
  runfiles::writeFile(dir_ / "extra.txt", text);
  auto const r = batch({"Read Wave Curve from file: extra.txt", "Save Wave Curve to file: b"}, "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(renamed(readFile(dir_ / "b.zul")), renamed(a));
}

TEST_F(WaveCurveText, RiemannProblemOnReadCurvesSolvesAsOnMadeOnes) {
  auto const made = batch(wavecurve_text::madeRiemannProblem("0.2 0.3", "0.3 0.25", "0.25 0.25"), "made.out");
  ASSERT_EQ(made.status, 0) << made.err;
  auto const read = batch({"Read Left Wave Curve from file: l.zul", "Read Right Wave Curve from file: r.zul",
                           "% WaveGroup", "Riemann Problem at point: 0.25 0.25"},
                          "read.out");
  ASSERT_EQ(read.status, 0) << read.err;
  std::string const groups = waveGroups(made.err);
  ASSERT_NE(groups.find("state = "), std::string::npos) << made.err;
  // The file holds six significant digits.
  expectSameWords(groups, waveGroups(read.err));
}

TEST_F(WaveCurveText, FailedReadsLeaveTheCurveAsItWas) {
  std::string const a = savedCurve();
  // The identity of the rarefaction component from the reference state.
  std::smatch m;
  std::string const rarefaction = "Rarefaction Segment:\n";
  std::string const tail = a.substr(a.find(rarefaction));
  ASSERT_TRUE(std::regex_search(tail, m, std::regex("ComponentPtrID: (0x[0-9a-f]+)\n")));
  std::string const rarefactionId = m[1];
  // The reference-state component's identity line, "0 0 0 curve".
  ASSERT_TRUE(std::regex_search(a, m, std::regex("\n0\t0\t0\t(0x[0-9a-f]+)\n")));
  std::string const refIds = m[0];
  struct Case {
    char const* what;
    std::string text;
  } const cases[] = {
      {"truncated in a segment", a.substr(0, a.size() / 2)},
      {"truncated in the table", a.substr(0, a.find("Segment #2"))},
      {"segment count beyond the data", replaced(a, "SegmentPtrList::size(): ", "SegmentPtrList::size(): 4000000000")},
      {"point count beyond the data",
       replaced(a, "RarefInterpCurvePtr::size(): ", "RarefInterpCurvePtr::size(): 4000000000000")},
      {"component count beyond the data",
       replaced(a, "ComponentPtrList::size(): ", "ComponentPtrList::size(): 4000000000000")},
      {"predecessor cycle", replaced(a, refIds, "\n0\t" + rarefactionId + "\t0\t" + m[1].str() + "\n")},
  };
  for (Case const& c : cases) {
    runfiles::writeFile(dir_ / "bad.txt", c.text);
    auto const r = batch({curveScript[0], curveScript[1], curveScript[2], "Save Wave Curve to file: before",
                          "Read Wave Curve from file: bad.txt", "Save Wave Curve to file: after"},
                         "run.out");
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find("ERROR: failed to read from 'bad.txt'"), std::string::npos) << c.what << r.err;
    if (std::string(c.what) == "predecessor cycle") {
      EXPECT_NE(r.err.find("form a cycle"), std::string::npos) << r.err;
    }
    // The same curve in the same run: the same text, identities included.
    EXPECT_EQ(readFile(dir_ / "after.zul"), readFile(dir_ / "before.zul")) << c.what;
    std::filesystem::remove(dir_ / "before.zul");
    std::filesystem::remove(dir_ / "after.zul");
    std::filesystem::remove(dir_ / "before.zul.in");
    std::filesystem::remove(dir_ / "after.zul.in");
  }
}

// Wave curves of Qmf files read in batch runs of the program: the converted
// file's segments, links, end types, family and sense as the file's
// sub-curves, stop reasons, family and direction give them; a composite's
// boundary point and its rarefaction states; the free output name; the
// converted curve read back as written. Every malformed or truncated file
// is refused on an error line, fails the run, writes no file and leaves the
// curve as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <tuple>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "QmfFixtures.h"
#include "TestFiles.h"
#include "WaveCurveTexts.h"

namespace {

using namespace qmf_test;
using runfiles::readFile;
using wavecurve_text::renamed;

// The first match's groups of a pattern in a text (empty when none).
std::smatch found(std::string const& text, std::string const& pattern) {
  std::smatch m;
  std::regex_search(text, m, std::regex(pattern));
  return m;
}

class QmfImportProgram : public runfiles::BatchRun {
protected:
  struct Conversion {
    runfiles::Outcome run;
    std::string converted;  // ZULOutputFile
    std::string saved;      // the wave curve saved after the read
  };
  Conversion convert(std::string const& qmf) {
    runfiles::writeFile(dir_ / "in.qmf", qmf);
    std::filesystem::remove(dir_ / "ZULOutputFile");
    std::filesystem::remove(dir_ / "back.zul");
    std::filesystem::remove(dir_ / "back.zul.in");
    Conversion c;
    c.run = batch({"Read Wave Curve from Qmf file: in.qmf", "Save Wave Curve to file: back"}, "run.out");
    if (std::filesystem::exists(dir_ / "ZULOutputFile")) c.converted = readFile(dir_ / "ZULOutputFile");
    if (std::filesystem::exists(dir_ / "back.zul")) c.saved = readFile(dir_ / "back.zul");
    return c;
  }
};

}  // namespace

TEST_F(QmfImportProgram, OneRarefactionFromTheStartPointGivesTwoSegmentsAndReadsBack) {
  QmfCurve other;
  other.curveName = "HugoniotCurve";
  other.u = 0.5;
  QmfCurve curve;
  curve.subCurves = {rarefaction(3)};
  Conversion const c = convert(file({other, curve}));
  ASSERT_EQ(c.run.status, 0) << c.run.err;
  std::string const& t = c.converted;
  // The element of another name is passed over.
  EXPECT_EQ(t.rfind("WaveCurve\nRefState\tFamily\tSense\n0.2 0.3\tFast\tForward\nSegmentPtrList::size(): 2\n", 0), 0u)
      << t;
  std::smatch const table = found(t, "Segment #0: RefState\t0\nSegment #1: Rarefaction\t(0x[0-9a-f]+)\n");
  ASSERT_FALSE(table.empty()) << t;
  std::string const refId = table[1];
  // The rarefaction hangs from the reference state: parent and predecessor.
  std::smatch const rarefaction = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nRarefaction Component\n");
  ASSERT_FALSE(rarefaction.empty()) << t;
  EXPECT_NE(t.find("Rarefaction\tFast\tForward\tUndetermined\tRefState\tInflection\t0.2 0.3\t0.22 0.3\n"
                   "IDs: Parent Predecessor Sucessor Curve\n" +
                   refId + "\t" + refId + "\t0\t"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("ComponentPtrID: " + refId + "\nRefState Component\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\n0\t0\t" + rarefaction[1].str() + "\t"), std::string::npos) << t;
  EXPECT_NE(t.find("RarefInterpCurvePtr::size(): 3\nPoint\tSpeed\n0.2 0.3\t1\n0.21 0.3\t1.1\n0.22 0.3\t1.2\n"),
            std::string::npos)
      << t;
  // Read back: the same text up to identities, then the branch of the
  // rarefaction.
  EXPECT_EQ(renamed(c.saved),
            renamed(t + "BranchList::size(): 1\nBranch::size(): 1\n" + rarefaction[1].str() + "\n"));
}

TEST_F(QmfImportProgram, FamilyAndDirectionGiveFamilyAndSense) {
  struct Case {
    int family, direction;
    char const* header;
  } const cases[] = {
      {0, 20, "\tSlow\tForward\n"}, {1, 20, "\tFast\tForward\n"}, {2, 10, "\tFast\tBackward\n"}, {0, 0, "\tSlow\tBackward\n"}};
  for (Case const& k : cases) {
    QmfCurve curve;
    curve.family = k.family;
    curve.direction = k.direction;
    curve.subCurves = {rarefaction(2)};
    Conversion const c = convert(file({curve}));
    ASSERT_EQ(c.run.status, 0) << c.run.err;
    EXPECT_NE(c.converted.find("0.2 0.3" + std::string(k.header)), std::string::npos) << c.converted;
    EXPECT_NE(c.converted.find("Rarefaction" + std::string(k.header).substr(0, std::string(k.header).size() - 1) +
                               "\tUndetermined\t"),
              std::string::npos)
        << c.converted;
  }
}

// A composite of the start point (curve index -1) whose first point is its
// boundary point (index -1): the point is dropped, its last speed equals
// the last speed of the rarefaction before it, so it continues that
// rarefaction, its states joined, from the back, to the rarefaction states
// of equal speed.
TEST_F(QmfImportProgram, CompositeBoundaryPointAndRarefactionStates) {
  QmfCurve curve;
  SubCurve r = rarefaction(4);
  SubCurve composite{"CompositeCurve", 103, {{9.0, 0.23, 0.3, -1, -1}, {1.1, 0.25, 0.31, -1, 7},
                                             {1.2, 0.26, 0.32, -1, 7}, {1.3, 0.27, 0.33, -1, 7}}};
  SubCurve shock{"ShockCurve", 4, {{2.0, 0.2, 0.3, -1, 0}, {2.1, 0.19, 0.3, -1, 1}, {2.2, 0.18, 0.3, -1, 2}}};
  curve.subCurves = {r, composite, shock};
  Conversion const c = convert(file({curve}));
  ASSERT_EQ(c.run.status, 0) << c.run.err;
  std::string const& t = c.converted;
  std::smatch const table = found(t, "Segment #1: Rarefaction\t(0x[0-9a-f]+)\nSegment #2: Composite\t(0x[0-9a-f]+)\n"
                                     "Segment #3: Shock\t(0x[0-9a-f]+)\n");
  ASSERT_FALSE(table.empty()) << t;
  EXPECT_EQ(table[1], table[3]) << "the rarefaction and the shock continue the reference state";
  std::smatch const ids = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nRarefaction Component\n");
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(table[2], ids[1]) << "the composite continues the rarefaction";
  EXPECT_NE(t.find("Composite\tFast\tForward\tUndetermined\tInflection\tStop\t0.25 0.31\t0.27 0.33\n"
                   "IDs: Parent Predecessor Sucessor Curve\n" +
                   ids[1].str() + "\t" + ids[1].str() + "\t0\t"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("CompositeInterpCurvePtr::size(): 3\nExtensionPoint\tRarefactionPoint\tSpeed\n"
                   "0.25 0.31\t0.21 0.3\t1.1\n0.26 0.32\t0.22 0.3\t1.2\n0.27 0.33\t0.23 0.3\t1.3\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Shock\tFast\tForward\tUndetermined\tRefState\tBoundary\t0.2 0.3\t0.18 0.3\n"), std::string::npos)
      << t;
  EXPECT_NE(t.find("ShockInterpCurvePtr::size(): 3\nPoint\tSpeed\n"), std::string::npos) << t;
  // Read back as written; the two sub-curves from the start point link
  // into a loop of successors, which ends the branch where it returns.
  EXPECT_EQ(renamed(c.saved).rfind(renamed(t), 0), 0u) << c.saved;
  EXPECT_NE(c.saved.find("BranchList::size(): "), std::string::npos) << c.saved;
}

// The other three ways a composite of the start point is matched to an
// earlier rarefaction (speeds 1, 1.1, 1.2, 1.3 at 0.2, 0.21, 0.22, 0.23):
// its boundary point (index -1) last or first, its boundary speed the
// rarefaction's first or last. Its own indices (all 7, which name no
// rarefaction point) are rebuilt by walking both speed lists from the
// matched ends, so each state is joined to the rarefaction state of equal
// speed.
TEST_F(QmfImportProgram, CompositeOfTheStartPointIsReparentedFromEitherEnd) {
  struct Case {
    char const* what;
    std::vector<OrbitPoint> points;
    char const* rows;
  } const cases[] = {
      {"boundary point last, first speed matches the first",
       {{1.0, 0.25, 0.31, -1, 7}, {1.1, 0.26, 0.32, -1, 7}, {1.2, 0.27, 0.33, -1, 7}, {9.0, 0.4, 0.4, -1, -1}},
       "0.25 0.31\t0.2 0.3\t1\n0.26 0.32\t0.21 0.3\t1.1\n0.27 0.33\t0.22 0.3\t1.2\n"},
      {"no boundary point, first speed matches the last",
       {{1.3, 0.25, 0.31, -1, 7}, {1.2, 0.26, 0.32, -1, 7}, {1.1, 0.27, 0.33, -1, 7}},
       "0.25 0.31\t0.23 0.3\t1.3\n0.26 0.32\t0.22 0.3\t1.2\n0.27 0.33\t0.21 0.3\t1.1\n"},
      {"boundary point first, last speed matches the first",
       {{9.0, 0.4, 0.4, -1, -1}, {1.2, 0.25, 0.31, -1, 7}, {1.1, 0.26, 0.32, -1, 7}, {1.0, 0.27, 0.33, -1, 7}},
       "0.25 0.31\t0.22 0.3\t1.2\n0.26 0.32\t0.21 0.3\t1.1\n0.27 0.33\t0.2 0.3\t1\n"},
  };
  for (Case const& k : cases) {
    QmfCurve curve;
    curve.subCurves = {rarefaction(4), {"CompositeCurve", 100, k.points}};
    Conversion const c = convert(file({curve}));
    ASSERT_EQ(c.run.status, 0) << k.what << c.run.err;
    std::string const& t = c.converted;
    std::smatch const table = found(t, "Segment #2: Composite\t(0x[0-9a-f]+)\n");
    std::smatch const ids = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nRarefaction Component\n");
    ASSERT_FALSE(table.empty() || ids.empty()) << k.what << t;
    EXPECT_EQ(table[1], ids[1]) << k.what << ": the composite continues the rarefaction";
    EXPECT_NE(t.find("Composite\tFast\tForward\tUndetermined\tInflection\tBoundary\t0.25 0.31\t0.27 0.33\n"),
              std::string::npos)
        << k.what << t;
    EXPECT_NE(t.find("CompositeInterpCurvePtr::size(): 3\nExtensionPoint\tRarefactionPoint\tSpeed\n" +
                     std::string(k.rows)),
              std::string::npos)
        << k.what << t;
    EXPECT_EQ(renamed(c.saved).rfind(renamed(t), 0), 0u) << k.what << c.saved;
  }
}

// A rarefaction and a shock from the start point start at one point, so
// each becomes the other's successor: the file holds a loop of successor
// links. Read, the curve ends its one branch where the loop returns: the
// rarefaction, then the shock.
TEST_F(QmfImportProgram, RarefactionAndShockFromTheStartPointMakeOneBranch) {
  QmfCurve curve;
  curve.subCurves = {rarefaction(3), {"ShockCurve", 4, {{2.0, 0.2, 0.3, -1, 0}, {2.1, 0.19, 0.31, -1, 1},
                                                        {2.2, 0.18, 0.32, -1, 2}}}};
  Conversion const c = convert(file({curve}));
  ASSERT_EQ(c.run.status, 0) << c.run.err;
  std::string const& t = c.converted;
  std::smatch const r = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nRarefaction Component\n");
  std::smatch const s = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nShock Component\n");
  std::smatch const ref = found(t, "ComponentPtrID: (0x[0-9a-f]+)\nRefState Component\n");
  ASSERT_FALSE(r.empty() || s.empty() || ref.empty()) << t;
  // Parent, predecessor, successor: the loop is in the file.
  EXPECT_NE(t.find("IDs: Parent Predecessor Sucessor Curve\n" + ref[1].str() + "\t" + ref[1].str() + "\t" +
                   s[1].str() + "\t"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("IDs: Parent Predecessor Sucessor Curve\n" + ref[1].str() + "\t" + r[1].str() + "\t" +
                   r[1].str() + "\t"),
            std::string::npos)
      << t;
  EXPECT_EQ(renamed(c.saved), renamed(t + "BranchList::size(): 1\nBranch::size(): 2\n" + r[1].str() + "\n" +
                                      s[1].str() + "\n"));
}

// A sub-curve of a name the import does not know, or naming a second
// reference state, is listed as unrecognized and gets no segment: two
// error lines, and the curve reads with the other sub-curves.
TEST_F(QmfImportProgram, UnrecognizedSubCurvesGetNoSegment) {
  for (char const* name : {"HugoniotCurve", "RefStateCurve"}) {
    QmfCurve curve;
    curve.subCurves = {rarefaction(3),
                       {name, 4, {{1.0, 0.5, 0.3, -1, 0}, {1.1, 0.55, 0.3, -1, 1}}},
                       {"ShockCurve", 4, {{2.0, 0.2, 0.3, -1, 0}, {2.1, 0.19, 0.3, -1, 1}}}};
    Conversion const c = convert(file({curve}));
    ASSERT_EQ(c.run.status, 0) << name << c.run.err;
    EXPECT_NE(c.run.err.find("Error: Could not recognize curve name\nError: unrecognized curve name\n"),
              std::string::npos)
        << name << c.run.err;
    std::string const& t = c.converted;
    EXPECT_FALSE(found(t, "SegmentPtrList::size\\(\\): 4\nSegment #0: RefState\t0\nSegment #1: Rarefaction\t0x[0-9a-f]+\n"
                          "Segment #2: Unrecognized\t0x[0-9a-f]+\nSegment #3: Shock\t0x[0-9a-f]+\n")
                     .empty())
        << name << t;
    EXPECT_EQ(t.find("0.55 0.3"), std::string::npos) << name << t;
    std::smatch const read = found(c.saved, "SegmentPtrList::size\\(\\): 3\nSegment #0: RefState\t0\n"
                                            "Segment #1: Rarefaction\t0x[0-9a-f]+\nSegment #2: Shock\t");
    EXPECT_FALSE(read.empty()) << name << c.saved;
  }
}

TEST_F(QmfImportProgram, ConvertsIntoTheFirstFreeOutputName) {
  runfiles::writeFile(dir_ / "ZULOutputFile", "kept\n");
  runfiles::writeFile(dir_ / "ZULOutputFile1", "kept too\n");
  QmfCurve curve;
  curve.subCurves = {rarefaction(2)};
  runfiles::writeFile(dir_ / "in.qmf", file({curve}));
  auto const r = batch({"Read Left Wave Curve from Qmf file: in.qmf", "Save Left Wave Curve to file: back"}, "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(dir_ / "ZULOutputFile"), "kept\n");
  EXPECT_EQ(readFile(dir_ / "ZULOutputFile1"), "kept too\n");
  std::string const converted = readFile(dir_ / "ZULOutputFile2");
  EXPECT_EQ(converted.rfind("WaveCurve\n", 0), 0u) << converted;
  EXPECT_EQ(renamed(readFile(dir_ / "back.zul")).rfind(renamed(converted), 0), 0u);
  // The line replays by itself; the read it runs is not journaled.
  std::string const journal = readFile(dir_ / "run.out");
  EXPECT_NE(journal.find("Read Left Wave Curve from Qmf file: in.qmf\n"), std::string::npos) << journal;
  EXPECT_EQ(journal.find("from file: ZULOutputFile"), std::string::npos) << journal;
}

// Every file that does not make a whole wave curve: an error line that
// says why, a failed run, no converted file, and the left wave curve as it
// was (read from a good file before).
TEST_F(QmfImportProgram, MalformedAndTruncatedFilesAreRefused) {
  QmfCurve good;
  good.subCurves = {rarefaction(3), {"ShockCurve", 4, {{2.0, 0.2, 0.3, -1, 0}, {2.1, 0.19, 0.3, -1, 1}}}};
  std::string const whole = file({good});
  std::size_t const firstOrbit = whole.find("<ORBITPOINT");
  auto cut = [&](std::string const& at) { return whole.substr(0, whole.find(at)); };
  auto replaced = [&](std::string const& from, std::string const& to, std::size_t after = 0) {
    std::string t = whole;
    std::size_t const at = t.find(from, after);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) t.replace(at, from.size(), to);
    return t;
  };
  std::size_t const secondOrbit = whole.find("<ORBITPOINT", whole.find("<ORBITPOINT") + 1);
  QmfCurve other = good;
  other.curveName = "HugoniotCurve";
  QmfCurve bare = good;
  bare.subCurves.clear();
  QmfCurve empty = good;
  empty.subCurves.push_back({"RarefactionCurve", 2, {}});
  QmfCurve emptied = good;
  emptied.subCurves.push_back({"CompositeCurve", 103, {{9.0, 0.22, 0.3, 0, -1}}});
  QmfCurve orphan = good;
  orphan.subCurves.push_back({"CompositeCurve", 103, {{1.1, 0.25, 0.31, 5, 1}, {1.2, 0.26, 0.32, 5, 2}}});
  QmfCurve unmatched = good;
  unmatched.subCurves.push_back({"CompositeCurve", 103, {{1.1, 0.25, 0.31, 0, 1}, {1.2, 0.26, 0.32, 0, 40}}});
  // Two sub-curves each ending where the other starts, one from the start
  // point: following predecessors from there returns.
  QmfCurve cyclic;
  cyclic.subCurves = {{"RarefactionCurve", 2, {{1, 0.2, 0.3, -1, 0}, {1.1, 0.3, 0.3, -1, 1}}},
                      {"RarefactionCurve", 2, {{1.2, 0.3, 0.3, 0, 0}, {1.3, 0.2, 0.3, 0, 1}}}};
  // The same away from the start point: the wave curve's reader would
  // refuse the links, so the file is not written.
  QmfCurve cyclicAway = good;
  cyclicAway.subCurves.push_back({"RarefactionCurve", 2, {{1, 0.5, 0.3, 0, 0}, {1.1, 0.6, 0.3, 0, 1}}});
  cyclicAway.subCurves.push_back({"RarefactionCurve", 2, {{1.2, 0.6, 0.3, 0, 0}, {1.3, 0.5, 0.3, 0, 1}}});
  struct Case {
    char const* what;
    std::string text;
    char const* message;
  } const cases[] = {
      {"an empty file", "", "no further wave curve"},
      {"no wave curve", file({other}), "no further wave curve"},
      {"no start point", replaced("startpoint=", "start="), "no start point"},
      {"no family", replaced("<family value", "<families"), "no family"},
      {"no direction", replaced("<direction value", "<directions"), "no direction"},
      {"truncated in an orbit point", whole.substr(0, whole.find("coords", firstOrbit) + 12),
       "before its \"</CURVE>\""},
      {"truncated before the curve's end", cut("</CURVE>"), "before its \"</CURVE>\""},
      {"a value that does not parse", replaced("coords=\"", "coords=\"a b", secondOrbit), "before its \"</CURVE>\""},
      {"a sub-curve without orbit points", file({empty}), "has no orbit points"},
      {"a wave curve without sub-curves before a whole one", file({bare, good}), "has no sub-curves"},
      {"a composite of its boundary point only", file({emptied}), "besides its boundary point"},
      {"a composite without a parent", file({orphan}), "has no parent sub-curve"},
      {"a composite point without a parent point", file({unmatched}), "with no point of its parent"},
      {"predecessors in a cycle", file({cyclic}), "form a cycle"},
      {"predecessors in a cycle away from the start point", file({cyclicAway}), "form a cycle"},
  };
  for (Case const& k : cases) {
    runfiles::writeFile(dir_ / "bad.qmf", k.text);
    for (char const* f : {"before.zul", "before.zul.in", "after.zul", "after.zul.in"}) std::filesystem::remove(dir_ / f);
    runfiles::writeFile(dir_ / "good.qmf", whole);
    auto const r = batch({"Read Left Wave Curve from Qmf file: good.qmf", "Save Left Wave Curve to file: before",
                          "Read Left Wave Curve from Qmf file: bad.qmf", "Save Left Wave Curve to file: after"},
                         "run.out");
    EXPECT_EQ(r.status, 1) << k.what;
    EXPECT_NE(r.err.find("ERROR: QmfWaveCurveFileConverter::make(): 'bad.qmf': "), std::string::npos)
        << k.what << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.what << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ZULOutputFile1")) << k.what;
    std::filesystem::remove(dir_ / "ZULOutputFile");
    std::string const before = readFile(dir_ / "before.zul");
    EXPECT_NE(before.find("Segment #2: Shock"), std::string::npos) << k.what << before;
    EXPECT_EQ(readFile(dir_ / "after.zul"), before) << k.what;
  }
  // A file that is not there.
  auto const r = batch({"Read Left Wave Curve from Qmf file: missing.qmf"}, "run.out");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ERROR: Could not open Qmf file path given by 'missing.qmf'"), std::string::npos) << r.err;
}

namespace {

// The rarefaction and the first shock segment of a saved wave curve as a
// Qmf curve: the reference state, family and sense of the saved one, one
// rarefaction and one shock sub-curve from the start point.
std::string asQmf(std::string const& saved) {
  std::istringstream in(saved);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::getline(in, line);
  QmfCurve curve;
  char family[16] = {}, sense[16] = {};
  EXPECT_EQ(std::sscanf(line.c_str(), "%lf %lf\t%15s\t%15s", &curve.u, &curve.v, family, sense), 4) << line;
  curve.family = std::string(family) == "Slow" ? 0 : 1;
  curve.direction = std::string(sense) == "Forward" ? 20 : 10;
  // The points of the first segment of each kind, its components in order.
  for (auto const& [kind, name, reason] :
       {std::tuple{"Rarefaction Segment:\n", "RarefactionCurve", 2}, std::tuple{"Shock Segment:\n", "ShockCurve", 4}}) {
    std::size_t const at = saved.find(kind);
    EXPECT_NE(at, std::string::npos) << kind;
    std::size_t const end = saved.find(" Segment:\n", at + std::string(kind).size());
    std::istringstream segment(saved.substr(at, end == std::string::npos ? std::string::npos : end - at));
    SubCurve s{name, reason, {}};
    for (std::string l; std::getline(segment, l);) {
      double u = 0, v = 0, speed = 0;
      char rest = 0;
      if (std::sscanf(l.c_str(), "%lf %lf\t%lf%c", &u, &v, &speed, &rest) == 3)
        s.points.push_back({speed, u, v, -1, int(s.points.size())});
    }
    EXPECT_GT(s.points.size(), 2u) << kind;
    curve.subCurves.push_back(s);
  }
  return file({curve});
}

}  // namespace

// The rarefactions and shocks from the two states of a Riemann problem,
// written by Qmf and read into the left and right wave curves, solve it as
// the program's own curves do: the same wave groups (the middle state lies
// on the slow rarefaction from the left state and on the fast one from the
// right state).
TEST_F(QmfImportProgram, RarefactionsAndShocksFromTheStartPointsSolveTheRiemannProblem) {
  auto const made = batch(wavecurve_text::madeRiemannProblem("0.2 0.3", "0.222148 0.322795", "0.22 0.3"), "made.out");
  ASSERT_EQ(made.status, 0) << made.err;
  runfiles::writeFile(dir_ / "l.qmf", asQmf(readFile(dir_ / "l.zul")));
  runfiles::writeFile(dir_ / "r.qmf", asQmf(readFile(dir_ / "r.zul")));
  auto const read = batch({"Read Left Wave Curve from Qmf file: l.qmf", "Read Right Wave Curve from Qmf file: r.qmf",
                           "% WaveGroup", "Riemann Problem at point: 0.22 0.3"},
                          "read.out");
  ASSERT_EQ(read.status, 0) << read.err;
  std::string const groups = wavecurve_text::waveGroups(made.err);
  ASSERT_NE(groups.find("state = "), std::string::npos) << made.err;
  wavecurve_text::expectSameWords(groups, wavecurve_text::waveGroups(read.err));
}

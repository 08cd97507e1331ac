// The import of Qmf wave curves in process, on the three-phase law: the
// end types of Qmf's stop reasons; successive conversions of one opened
// file take its successive wave curves; a curve read through the command
// is drawn in the state space through the file's points; the reader's
// panel converts the successive curves of its file into free names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "InProcessSuite.h"
#include "plenar/MultiPoint.h"
#include "plenar/MultiPolyline.h"
#include "QmfFixtures.h"
#include "plenar/Scene.h"
#include "StreamCapture.h"
#include "TestFiles.h"
#include "app/ZUL.h"
#include "gui/ReadFromQmfFilePanel.h"
#include "riemann/wavecurve/QmfWaveCurveFileConverter.h"

namespace {

using namespace qmf_test;
using E = WaveCurveEndType;

// Runs in a folder of its own, the current one while it lives.
class InFolder {
public:
  explicit InFolder(std::filesystem::path const& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }
  InFolder(InFolder const&) = delete;
  InFolder& operator=(InFolder const&) = delete;

private:
  std::filesystem::path previous_;
};

std::filesystem::path scratch(std::string const& name) {
  auto const dir = std::filesystem::temp_directory_path() / ("zul_qmf_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// The vertices of every polyline of a picture.
void collect(plenar::GeomObj const& obj, std::vector<double>& out) {
  auto const* a = obj.actual().get();
  if (auto const* s = dynamic_cast<plenar::ActualScene const*>(a)) {
    for (plenar::GeomObj const& o : s->list()) collect(o, out);
  } else if (auto const* p = dynamic_cast<plenar::ActualPolyline const*>(a)) {
    out.insert(out.end(), p->coords().begin(), p->coords().end());
  } else if (auto const* m = dynamic_cast<plenar::ActualMultiPolyline const*>(a)) {
    for (plenar::GeomObj const& l : m->members()) collect(l, out);
  }
}

class QmfImport : public inprocess::Suite<QmfImport> {};

}  // namespace

TEST(QmfImportEndTypes, StopReasonsGiveEndTypes) {
  struct Case {
    char const* name;
    int reason;
    E end;
  } const cases[] = {
      {"RefState", 7, E::RefState},
      {"ShockCurve\"", 4, E::Boundary},
      {"ShockCurve\"", 2, E::Unrecognized},
      {"RarefactionCurve\"", 2, E::Inflection},
      {"RarefactionCurve\"", 3, E::Boundary},
      {"RarefactionCurve\"", 7, E::Coincidence},
      {"RarefactionCurve\"", 5, E::Unrecognized},
      {"CompositeCurve\"", 100, E::Boundary},
      {"CompositeCurve\"", 103, E::Stop},
      {"CompositeCurve\"", 4, E::Unrecognized},
      {"HugoniotCurve\"", 4, E::Unrecognized},
  };
  for (Case const& c : cases)
    EXPECT_EQ(QmfWaveCurveFileConverter::stopReason_to_WaveCurveEndType(c.name, c.reason), c.end)
        << c.name << " " << c.reason;
}

TEST_F(QmfImport, SuccessiveConversionsOfOneOpenedFileTakeItsSuccessiveCurves) {
  auto const dir = scratch("successive");
  InFolder const here(dir);
  QmfCurve first, other, second;
  first.subCurves = {rarefaction(2)};
  other.curveName = "HugoniotCurve";
  second.u = 0.4;
  second.v = 0.1;
  second.subCurves = {rarefaction(3, 3, 0.4, 0.1)};
  runfiles::writeFile("two.qmf", file({first, other, second}));
  QmfWaveCurveFileConverter converter(zul().resultFactory, zul().consLaw, zul().scales, " two.qmf ", "out");
  converter.open_file();
  ASSERT_TRUE(converter.isOpen());
  std::string const heads[] = {"0.2 0.3\tFast\tForward\n", "0.4 0.1\tFast\tForward\n"};
  for (std::string const& head : heads) {
    std::filesystem::remove("out");
    ASSERT_TRUE(converter.make()) << head;
    std::string const text = runfiles::readFile("out");
    EXPECT_EQ(text.find(head), std::string("WaveCurve\nRefState\tFamily\tSense\n").size()) << text;
  }
  std::filesystem::remove("out");
  StreamCapture err(std::cerr);
  EXPECT_FALSE(converter.make());
  EXPECT_NE(err.str().find("no further wave curve"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists("out"));
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
}

// A conversion whose file cannot be written whole (here: beyond a limit of
// the file size) is refused and leaves the file of the name as it was, with
// nothing written beside it.
TEST_F(QmfImport, AConversionThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  auto const dir = scratch("short");
  InFolder const here(dir);
  QmfCurve curve;
  curve.subCurves = {rarefaction(20)};
  runfiles::writeFile("one.qmf", file({curve}));
  runfiles::writeFile("out", "old\n");
  QmfWaveCurveFileConverter converter(zul().resultFactory, zul().consLaw, zul().scales, "one.qmf", "out");
  converter.open_file();
  ASSERT_TRUE(converter.isOpen());
  bool converted = true;
  {
    StreamCapture err(std::cerr);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto const previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    converted = converter.make();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_NE(err.str().find("could not be written whole"), std::string::npos) << err.str();
  }
  EXPECT_FALSE(converted);
  EXPECT_EQ(runfiles::readFile("out"), "old\n");
  std::vector<std::string> left;
  for (auto const& entry : std::filesystem::directory_iterator(".")) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"one.qmf", "out"}));
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
}

// A wave curve without sub-curves is refused at its own end: the next
// conversion takes the following curve whole.
TEST_F(QmfImport, CurveWithoutSubCurvesIsRefusedAndTheNextConverts) {
  auto const dir = scratch("bare");
  InFolder const here(dir);
  QmfCurve bare, whole;
  whole.u = 0.4;
  whole.v = 0.1;
  whole.subCurves = {rarefaction(3, 3, 0.4, 0.1)};
  runfiles::writeFile("two.qmf", file({bare, whole}));
  QmfWaveCurveFileConverter converter(zul().resultFactory, zul().consLaw, zul().scales, "two.qmf", "out");
  converter.open_file();
  {
    StreamCapture err(std::cerr);
    EXPECT_FALSE(converter.make());
    EXPECT_NE(err.str().find("ERROR: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("has no sub-curves"), std::string::npos) << err.str();
  }
  EXPECT_FALSE(std::filesystem::exists("out"));
  ASSERT_TRUE(converter.make());
  std::string const text = runfiles::readFile("out");
  EXPECT_NE(text.find("0.4 0.1\tFast\tForward\nSegmentPtrList::size(): 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("RarefInterpCurvePtr::size(): 3\n"), std::string::npos) << text;
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
}

TEST_F(QmfImport, ReadCurveIsDrawnThroughTheFilesPoints) {
  auto const dir = scratch("drawn");
  InFolder const here(dir);
  QmfCurve curve;
  // A rarefaction and a shock from the start point, and a composite from
  // the rarefaction's end (its boundary point first).
  curve.subCurves = {rarefaction(4),
                     {"ShockCurve", 4, {{2.0, 0.2, 0.3, -1, 0}, {2.1, 0.19, 0.31, -1, 1}, {2.2, 0.18, 0.32, -1, 2}}},
                     {"CompositeCurve", 103, {{9.0, 0.23, 0.3, -1, -1}, {1.1, 0.25, 0.31, -1, 7},
                                              {1.2, 0.26, 0.32, -1, 7}, {1.3, 0.27, 0.33, -1, 7}}}};
  runfiles::writeFile("curve.qmf", file({curve}));
  std::string const err = inprocess::run("Read Left Wave Curve from Qmf file: curve.qmf");
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  ASSERT_EQ(zul().leftWaveCurve.waveCurveSegmentPtrList().size(), 4u) << err;
  std::vector<double> drawn;
  collect(zul().leftWaveCurve.geomObj(zul().stateSpace), drawn);
  ASSERT_FALSE(drawn.empty());
  std::size_t const dim = zul().stateSpace.dim();
  for (SubCurve const& s : curve.subCurves)
    for (OrbitPoint const& p : s.points) {
      bool seen = false;
      for (std::size_t i = 0; i + 1 < drawn.size() && !seen; i += dim)
        seen = std::abs(drawn[i] - p.u) < 1e-9 && std::abs(drawn[i + 1] - p.v) < 1e-9;
      EXPECT_TRUE(seen) << s.name << " " << p.u << " " << p.v;
    }
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
}

// The panel, built as its command builds it (not shown): the input path
// opens the file, the output name is taken unless it would split the read
// command's line, and each press converts the opened file's next wave curve
// into the first free variant of that name and reads it into the wave
// curve.
TEST_F(QmfImport, PanelConvertsSuccessiveCurvesIntoFreeNames) {
  auto const dir = scratch("panel");
  InFolder const here(dir);
  QmfCurve first, second;
  first.subCurves = {rarefaction(2)};
  second.u = 0.4;
  second.v = 0.1;
  second.subCurves = {rarefaction(3, 3, 0.4, 0.1)};
  runfiles::writeFile("two.qmf", file({first, second}));
  EXPECT_TRUE(zul().panelFactory.enrolled("Read Wave Curve From Qmf File..."));
  EXPECT_TRUE(zul().commandFactory.enrolled("Read Wave Curve From Qmf File..."));
  ReadFromQmfFilePanel panel(zul().resultFactory, zul().consLaw, zul().scales, true);
  EXPECT_EQ(std::string(panel.label()), "Read Wave Curve From Qmf File");
  EXPECT_EQ(panel.converter.outputPath, "ZULOutputFile");
  {
    StreamCapture err(std::cerr);
    panel.inputField.proc("missing.qmf");
    EXPECT_NE(err.str().find("Could not open Qmf file path given by 'missing.qmf'"), std::string::npos);
  }
  EXPECT_EQ(panel.inputField.value(), "ERROR: enter the path again");
  panel.inputField.proc("two.qmf");
  EXPECT_EQ(panel.inputField.value(), "File openned successfully");
  for (char const* split : {"a;b", "a\nb", "a\r"}) {
    StreamCapture err(std::cerr);
    panel.outputField.proc(split);
    EXPECT_NE(err.str().find("WARNING: "), std::string::npos) << split;
  }
  EXPECT_EQ(panel.converter.outputPath, "ZULOutputFile");
  panel.outputField.proc("mine");
  EXPECT_EQ(panel.outputField.value(), "File name defined to be: mine");
  for (auto const& [file, u] : {std::pair{"mine", 0.2}, std::pair{"mine1", 0.4}}) {
    {
      StreamCapture out(std::cout);
      StreamCapture err(std::cerr);
      panel.button.proc();
      EXPECT_NE(out.str().find(std::string("Read Wave Curve from file: ") + file + "\nRedraw Wave Curve\n"),
                std::string::npos)
          << out.str() << err.str();
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(panel.converter.outputPath, "mine");
    EXPECT_EQ(zul().waveCurve.actualRefState()[0], u) << file;
  }
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
}

// The work areas, coordinators and maps of the application object: a typed
// or replayed corner line reaches the work areas derived from it, and only
// that line is journaled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "StreamCapture.h"
#include "TamsinModel.h"
#include "ProcessRun.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Parser.h"
#include "plot/InsertableListener.h"
#include "plot/RunTimeListener2d.h"

namespace {

// The process's application object, with its commands.
struct WiringRun {
  WiringRun() : zul(setupModel(), io) {
    // Both captures start in the constructor body, when zul is already built, so they take in the
    // output of setupCommands() alone and end with the constructor.
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    zul.setupCommands();
  }
  // Declared before zul because members are built in declaration order: io has to exist when it is
  // handed to the constructor of zul.
  IOControl io;
  ZUL zul;
};

class Wiring : public testing::Test {
protected:
  // The tests treat this object as shared state, so a test that moves the Domain or View corner
  // writes the old value back before it ends.
  ZUL& zul() { return inprocess::processWide<WiringRun>().zul; }
  void execute(std::string const& name, std::string const& args) { zul().commandStore.execute(name, args); }
  // Static, so that it lives for the whole program; gtest builds a new fixture object for each
  // test.
  static inline bool const falseFlag_ = false;
};

// A corner line's values, exact to the last bit.
std::string values(VecMat::FixedVector<double, 2> const& v) {
  std::ostringstream os;
  // 17 significant digits bring any double back unchanged; with the stream's default of six, a
  // restored corner could differ from the saved one.
  os.precision(17);
  // The leading 2 is the number of components, as in the lines the tests execute.
  os << "2 " << v[0] << ' ' << v[1];
  return os.str();
}

TEST_F(Wiring, EveryCornerSettingHasItsCommand) {
  // Ten areas times two corners gives 20 names. The blank between area and corner comes from the
  // corner string.
  for (char const* area : {"Domain", "View", "WorkArea", "LeftWorkArea", "RightWorkArea", "ExtWorkArea",
                           "Parameter WorkArea", "StateSpeed WorkArea", "Left Wave Manifold WorkArea",
                           "Right Wave Manifold WorkArea"})
    for (char const* corner : {" LowerLeft Corner", " UpperRight Corner"})
      EXPECT_TRUE(zul().commandFactory.enrolled(std::string(area) + corner)) << area << corner;
  EXPECT_TRUE(zul().commandFactory.enrolled("Listener Automatic Saving"));
}

TEST_F(Wiring, DomainCornerReachesTheDerivedWorkAreasAndOnlyItsLineIsJournaled) {
  // A copy, since auto drops references; it still holds the old corner after the command below.
  auto const saved = zul().boundary.upper_;
  StreamCapture out(std::cout);
  execute("Domain UpperRight Corner", "2 0.9 0.8");
  // The whole output is compared, so a line printed by one of the derived areas would fail here.
  EXPECT_EQ(out.str(), "Domain UpperRight Corner: 2 0.9 0.8\n");
  for (Domain<2> const* d : std::initializer_list<Domain<2> const*>{&zul().stateDomain, &zul().grid,
                                                                     &zul().leftGrid, &zul().rightGrid}) {
    // Exact comparison works because the text 0.9 and the literal 0.9 give the same double.
    EXPECT_EQ(d->upper_[0], 0.9);
    EXPECT_EQ(d->upper_[1], 0.8);
  }
  EXPECT_EQ(zul().stateSpeedDomain.upper_[0], 0.9);
  EXPECT_EQ(zul().workAreaBoundary.upper_[1], 0.8);
  execute("Domain UpperRight Corner", values(saved));
}

TEST_F(Wiring, ReplayedStateSpeedCornersSetThePlaneBoxAndTheSpeedInterval) {
  StreamCapture out(std::cout);
  // Three components: the first two go to the plane box, the third to the speed interval, here
  // -0.5 as its lower end.
  execute("StateSpeed WorkArea LowerLeft Corner", "3 0.1 0.2 -0.5");
  execute("StateSpeed WorkArea UpperRight Corner", "3 0.6 0.7 1.5");
  EXPECT_EQ(zul().grid.lower_[0], 0.1);
  EXPECT_EQ(zul().grid.upper_[1], 0.7);
  EXPECT_EQ(zul().speedInterval.lower(), -0.5);
  EXPECT_EQ(zul().speedInterval.upper(), 1.5);
  EXPECT_EQ(zul().leftWaveManifoldDomain.upper_[2], 1.5);
  EXPECT_EQ(out.str(),
            "StateSpeed WorkArea LowerLeft Corner: 3 0.1 0.2 -0.5\nStateSpeed WorkArea UpperRight Corner: 3 0.6 0.7 1.5\n");
}

TEST_F(Wiring, AutomaticSavingIsASettingOverTheListenersFlag) {
  StreamCapture out(std::cout);
  // Switched on and then off, so that neither check can pass merely because the flag already had
  // that value.
  execute("Listener Automatic Saving", "1");
  EXPECT_TRUE(InsertableListener::insertionIsOn());
  execute("Listener Automatic Saving", "0");
  EXPECT_FALSE(InsertableListener::insertionIsOn());
}

TEST_F(Wiring, StateSpaceMapFollowsTheView) {
  // The three-phase state space is a triangle: the whole view is sheared.
  EXPECT_TRUE(zul().stateSpaceMap.sheared());
  auto const saved = zul().stateDomain.upper_;
  StreamCapture out(std::cout);
  // 0.4 + 0.4 = 0.8 stays below 1, so this upper corner lies inside the triangle and the view
  // becomes a plain rectangle.
  execute("View UpperRight Corner", "2 0.4 0.4");
  EXPECT_FALSE(zul().stateSpaceMap.sheared());
  execute("View UpperRight Corner", values(saved));
  EXPECT_TRUE(zul().stateSpaceMap.sheared());
}

TEST_F(Wiring, RunTimeClickRunsStartAndTheConstructionFile) {
  // The construction file consists of commands, so the parser gets the command store before the
  // first click.
  Parser::setup(zul().commandStore, zul().inputMode, falseFlag_);
  auto const dir = std::filesystem::temp_directory_path() / "zul_runtime_listener";
  std::filesystem::create_directories(dir);
  auto const file = dir / "construction.commands";
  {
    // The inner block closes the stream, which flushes the file before the listener reads it.
    std::ofstream f(file);
    f << "RefState: 0.1 0.2\npause\nRefState: 0.3 0.3\n";
  }
  RunTimeListener2d listener(zul().stateSpaceMap, file.string());
  StreamCapture out(std::cout);
  // The second coordinate is stretched on the way back: 0.125 / 0.8660 is about 0.14434.
  listener.button_proc(0x481, 0.25, 0.125);
  // The view is sheared: the click maps back through its inverse.
  EXPECT_NEAR(zul().orbitPoint[1], 0.125 / 0.8660254037844386, 1e-5);  // six digits on the line
  EXPECT_EQ(zul().refState.value_, VecMat::makeVector(0.1, 0.2));  // the pause ended the file
  // rfind with position 0 can match at the very start only, so this is a prefix test.
  EXPECT_EQ(out.str().rfind("Start: ", 0), 0u) << out.str();

  RunTimeListener2d missing(zul().stateSpaceMap, (dir / "none.commands").string());
  missing.button_proc(0x881, 0.3, 0.3);  // a release does nothing
  missing.button_proc(0x481, 0.3, 0.3);  // only the start line
  std::filesystem::remove_all(dir);
}

}  // namespace

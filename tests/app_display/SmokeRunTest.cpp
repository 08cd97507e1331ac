// The whole program in the rpc protocol on the display of the test run, in
// each window behaviour, driven by a client as a user drives it: a
// Hugoniot locus, the left and right wave curves and their Riemann problem,
// a bifurcation locus on small grids, a profile orbit and a short Riemann
// simulation; every choice of the three area settings; real clicks
// (xdotool) after "Hugoniot" and "Select State"; and, in a second run of the
// behaviour, every panel command twice (a toggling panel opens, then
// closes; a file panel is made anew). A screenshot
// is kept with the test output, the plot and command windows of the
// behaviour are mapped under their titles, the state-space window is not
// blank, and "Quit" ends the run with status 0 and no error line.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "RpcSend.h"
#include "ScreenPresses.h"
#include "TestFiles.h"
#include "WindowTree.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"

namespace {

struct SmokeBehaviour {
  std::string name;
  std::string address;       // of the run of the computations
  std::string panelAddress;  // of the run of the panels
};

// The panel commands of the program's vocabulary (the names ending in
// "..."), from the vocabulary list of the end-to-end tests.
std::vector<std::string> panelCommands() {
  std::filesystem::path const tests = std::filesystem::path(ZUL_TEST_DATA_DIR).parent_path().parent_path();
  std::ifstream in(tests / "app_e2e" / "data" / "vocabulary.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (line.size() > 3 && line.rfind("//", 0) != 0 && line.ends_with("...")) names.push_back(line);
  return names;
}

// The identifiers of the top-level windows of the display.
std::set<std::string> topLevelWindows() {
  std::set<std::string> ids;
  for (auto const& [name, placed] : listedWindows(shell("xwininfo -root -children"))) ids.insert(placed.id);
  return ids;
}

// The windows of `now` that are not in `before`.
std::set<std::string> added(std::set<std::string> const& before, std::set<std::string> const& now) {
  std::set<std::string> d;
  for (auto const& id : now)
    if (!before.count(id)) d.insert(id);
  return d;
}

// Whether the window is mapped and viewable.
bool viewable(Placed const& w) {
  return w.found && shell("xwininfo -id " + w.id).find("Map State: IsViewable") != std::string::npos;
}

// The number of colours of a window's picture (ImageMagick's count of
// unique colours); 0 when it could not be taken.
int colours(Placed const& w, std::filesystem::path const& file) {
  std::string const taken = shell("import -window " + w.id + " '" + file.string() + "' 2>&1");
  std::string const n = shell("convert '" + file.string() + "' -format %k info: 2>/dev/null");
  try {
    return std::stoi(n);
  } catch (std::exception const&) {
    ADD_FAILURE() << taken << n;
    return 0;
  }
}

class SmokeRun : public runfiles::TestFolder, public ::testing::WithParamInterface<SmokeBehaviour> {
protected:
  std::filesystem::path shots() const {
    std::filesystem::path const p = std::filesystem::path(ZUL_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(p);
    return p;
  }
};

}  // namespace

TEST_P(SmokeRun, EverySubsystemAndAreaChoiceRunsClicksReachTheStateSpaceAndTheRunQuits) {
  std::string const behaviour = GetParam().name;
  std::string const address = GetParam().address;
  std::string const stateTitle = "state space: (sw, so)-space";
  ZulRun run(dir_, "-p rpc --windows " + behaviour + " --listen " + address + " -o run.out");
  ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
  auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
  Placed const state = waitForWindow(stateTitle);
  ASSERT_TRUE(state.found) << shell("xwininfo -root -tree");
  int const blank = colours(state, dir_ / "blank.png");

  // A command of every computing subsystem, on small grids. The Riemann
  // problem's middle state lies on the composite wave that leaves the left
  // state's slow rarefaction at its inflection, which a coarser work area
  // does not resolve.
  for (char const* line : {"WorkArea Resol.: 2 161 161", "Left WorkArea Resol.: 2 17 17",
                           "Right WorkArea Resol.: 2 17 17", "Hugoniot at point: 0.2 0.3",
                           "Left Wave Curve at point: 0.57 0.2", "Right Wave Curve at point: 0.36 0.35",
                           "Riemann Problem at point: 0.57 0.22", "Calculation Mode: General", "Double Sonic",
                           "Calculation Mode: Model", "Hugoniot at point: 0.2 0.3", "Shock Wave at point: 0.3 0.3",
                           "Profile Orbit at point: 0.25 0.3", "Riemann Sim. UL: 2 0.57 0.2",
                           "Riemann Sim. UR: 2 0.36 0.35", "Space Mesh Points: 100", "Final Simulation Time: 0.5",
                           "Riemann Simulation"})
    rpcSend(*stub, line);
  EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
  // The Riemann problem of the two wave curves is solved.
  EXPECT_EQ(run.err().find("WaveCurveRiemannProblem"), std::string::npos) << run.err();

  // Every choice of the three area settings, ending at the first ones.
  for (char const* line :
       {"LowerLeft Area Plot: ParamSpace", "LowerLeft Area Plot: CharPaths", "UpperLeft Area Plot: Model",
        "UpperLeft Area Plot: StatesVsSpeed", "Right Area Plot: LeftProjection", "Right Area Plot: Model",
        "Right Area Plot: RightProjection"})
    rpcSend(*stub, line);

  // A click after "Hugoniot" makes the locus there, one after "Select
  // State" selects the state there.
  auto written = [&](std::string const& text) {
    return run.waitForFile("run.out", text, std::chrono::seconds(30));
  };
  for (char const* command : {"Hugoniot", "Select State"}) {
    rpcSend(*stub, command);
    std::string log;
    ASSERT_TRUE(clickIntoStateSpace(log)) << shell("xwininfo -root -tree");
    EXPECT_TRUE(written(std::string(command) + "\n-at point: ")) << log << runfiles::readFile(dir_ / "run.out");
  }

  // The windows of the behaviour, mapped under their titles.
  bool const split = behaviour != "movable";
  std::string const tree = shell("xwininfo -root -tree");
  for (char const* title : {"state space: (sw, so)-space", "right Tamsin wave manifold",
                            "state vs. speed space: (σ, sw)-space", "state vs. speed space: (σ, so)-space",
                            "(x, t)-space for family 1", "(x, t)-space for family 2"})
    EXPECT_TRUE(viewable(findWindow(tree, title))) << title << '\n' << tree;
  EXPECT_EQ(viewable(findWindow(tree, "ZUL: Tamsin Model Settings")), split) << tree;
  EXPECT_EQ(viewable(findWindow(tree, "ZUL: Tamsin Model Commands")), split) << tree;
  EXPECT_EQ(viewable(findWindow(tree, "ZUL: Tamsin Model - Main")), !split) << tree;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::string const shot = (shots() / ("smoke-" + behaviour + ".png")).string();
  int const imported = std::system(("import -window root '" + shot + "' 2>&1").c_str());
  EXPECT_TRUE(WIFEXITED(imported) && WEXITSTATUS(imported) == 0);
  // The loci, curves and solutions drawn: more colours than the empty
  // state space had.
  int const drawn = colours(findWindow(tree, stateTitle), shots() / ("smoke-" + behaviour + "-state.png"));
  EXPECT_GT(drawn, blank) << blank;

  rpcSend(*stub, "Quit");
  EXPECT_EQ(run.waitForExit(), 0) << run.err();
  std::string const err = run.err();
  EXPECT_EQ(err.find("ERROR: "), std::string::npos) << err;
  EXPECT_EQ(err.find("unrecognized product"), std::string::npos) << err;
}

// A run of the same behaviour that runs every panel command twice.
TEST_P(SmokeRun, EveryPanelCommandRunsTwiceAndTheRunQuits) {
  std::string const address = GetParam().panelAddress;
  ZulRun run(dir_, "-p rpc --windows " + GetParam().name + " --listen " + address + " -o run.out");
  ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
  auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
  ASSERT_TRUE(waitForWindow("state space: (sw, so)-space").found) << shell("xwininfo -root -tree");

  // Every panel command twice: a file panel (saving or reading) is made
  // anew, every other panel opens and then closes.
  std::vector<std::string> const panels = panelCommands();
  ASSERT_GT(panels.size(), 100u);
  for (std::string const& panel : panels) {
    SCOPED_TRACE(panel);
    bool const recreated = panel.rfind("Save ", 0) == 0 || panel.rfind("Read ", 0) == 0;
    std::set<std::string> const before = topLevelWindows();
    rpcSend(*stub, panel);
    std::set<std::string> first;
    for (int i = 0; i < 50 && first.empty(); ++i) {
      first = added(before, topLevelWindows());
      if (first.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    EXPECT_FALSE(first.empty()) << "no window opened";
    rpcSend(*stub, panel);
    bool done = false;
    std::set<std::string> second;
    for (int i = 0; i < 50 && !done; ++i) {
      second = added(before, topLevelWindows());
      bool firstGone = true;
      for (auto const& id : first) firstGone = firstGone && !second.count(id);
      done = firstGone && (recreated ? !second.empty() : second.empty());
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    EXPECT_TRUE(done) << (recreated ? "not made anew" : "not closed");
    // A file panel stays until the run quits: off the screen, out of the
    // way of the clicks and the screenshot.
    if (recreated)
      for (auto const& id : second) shell("xdotool windowmove --sync " + id + " 4000 4000 2>&1");
  }
  EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();

  rpcSend(*stub, "Quit");
  EXPECT_EQ(run.waitForExit(), 0) << run.err();
  std::string const err = run.err();
  EXPECT_EQ(err.find("ERROR: "), std::string::npos) << err;
  EXPECT_EQ(err.find("unrecognized product"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Behaviours, SmokeRun,
                         ::testing::Values(SmokeBehaviour{"movable", "127.0.0.1:50271", "127.0.0.1:50274"},
                                           SmokeBehaviour{"fixed", "127.0.0.1:50272", "127.0.0.1:50275"},
                                           SmokeBehaviour{"tiled", "127.0.0.1:50273", "127.0.0.1:50276"}),
                         [](auto const& info) { return info.param.name; });

// The whole program in the rpc protocol on the display of the test run, in
// each window behaviour, driven by a client as a user drives it: a
// Hugoniot locus, the left and right wave curves and their Riemann problem,
// a bifurcation locus on small grids, a profile orbit and a short Riemann
// simulation; every choice of the three area settings; real clicks
// (xdotool) after "Hugoniot" and "Select State"; and, in a second run of the
// behaviour, every panel command twice (a toggling panel opens, then
// closes; a file panel is made anew). A screenshot
// is kept with the test output, the plot and command windows of the
// behaviour are mapped under their titles, every plot window that a step
// fills shows what it drew (read from its pixels: the state space against
// its empty picture, the wave manifold, the state-versus-speed windows, the
// characteristic paths and the simulation's solver windows with each
// coordinate's profile), and "Quit" ends the run with status 0 and no
// error line.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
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

// A window's picture as the screen shows it, raised above the others
// first (a window of the movable behaviour may lie under another one):
// width, height and 8-bit RGB rows from the top.
struct WindowPicture {
  int w = 0, h = 0;
  std::string rgb;
  std::array<int, 3> at(int x, int y) const {
    std::size_t const i = 3 * (std::size_t(y) * std::size_t(w) + std::size_t(x));
    return {static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
            static_cast<unsigned char>(rgb[i + 2])};
  }
  bool black(int x, int y) const { return at(x, y) == std::array<int, 3>{0, 0, 0}; }
  // Neither black, grey nor white: a curve's colour.
  bool coloured(int x, int y) const {
    auto const c = at(x, y);
    return c[0] != c[1] || c[1] != c[2];
  }
};

WindowPicture pictureOf(Placed const& window, std::filesystem::path const& file) {
  WindowPicture p;
  if (!window.found) {
    ADD_FAILURE() << "no window to take";
    return p;
  }
  shell("xdotool windowraise " + window.id + " 2>&1");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  std::string const taken = shell("import -window " + window.id + " '" + file.string() + "' 2>&1");
  std::istringstream(shell("convert '" + file.string() + "' -format '%w %h' info: 2>/dev/null")) >> p.w >> p.h;
  p.rgb = shell("convert '" + file.string() + "' -depth 8 rgb:- 2>/dev/null");
  if (p.w <= 0 || p.h <= 0 || p.rgb.size() != 3 * std::size_t(p.w) * std::size_t(p.h)) {
    ADD_FAILURE() << "no picture of " << window.id << ": " << taken;
    p = {};
  }
  return p;
}

// The pixels of a picture that satisfy a condition.
template <class Condition>
std::size_t pixelsWhere(WindowPicture const& p, Condition const& condition) {
  std::size_t n = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) n += condition(x, y) ? 1 : 0;
  return n;
}

// The pixels of the colour (exact: lines are drawn without smoothing).
std::size_t pixelsOf(WindowPicture const& p, std::array<int, 3> const& colour) {
  return pixelsWhere(p, [&](int x, int y) { return p.at(x, y) == colour; });
}

// The plot box of a 2-D plot window: the white frame's rows and columns
// (the rows and columns with the longest white runs of the black canvas),
// its inside without the frame. A run is unbroken: the white input fields
// of the window's bar, side by side, may together cover half of a narrow
// window's width, each alone does not.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool valid() const { return x1 - x0 > 20 && y1 - y0 > 20; }
};

Box plotBox(WindowPicture const& p) {
  auto const white = [&](int x, int y) { return p.at(x, y) == std::array<int, 3>{255, 255, 255}; };
  std::vector<int> rows, columns;
  for (int y = 0; y < p.h; ++y) {
    int run = 0, longest = 0;
    for (int x = 0; x < p.w; ++x) {
      run = white(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > p.w / 2) rows.push_back(y);
  }
  for (int x = 0; x < p.w; ++x) {
    int run = 0, longest = 0;
    for (int y = 0; y < p.h; ++y) {
      run = white(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > p.h / 3) columns.push_back(x);
  }
  if (rows.size() < 2 || columns.size() < 2) return {};
  return {columns.front() + 3, rows.front() + 3, columns.back() - 3, rows.back() - 3};
}

// A profile drawn across a solver window: inside the plot box, a curve
// without gaps over at least half of the box's width (the range is the
// mesh's, widened to round values), whose mean height over the first and
// the last tenth of its columns is ordered as the coordinate's left and
// right values are (rows grow downwards), by a fifth of the box's height.
void expectProfileAcross(WindowPicture const& p, bool leftAboveRight, std::string const& title) {
  Box const box = plotBox(p);
  ASSERT_TRUE(box.valid()) << title;
  std::vector<double> meanRow;
  for (int x = box.x0; x < box.x1; ++x) {
    double sum = 0;
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
      if (!p.black(x, y)) sum += y, ++n;
    meanRow.push_back(n > 0 ? sum / n : NAN);
  }
  auto const lit = [&](std::size_t i) { return !std::isnan(meanRow[i]); };
  std::size_t first = 0, last = meanRow.size();
  while (first < meanRow.size() && !lit(first)) ++first;
  while (last > first && !lit(last - 1)) --last;
  std::size_t const span = last - first;
  ASSERT_GT(span, meanRow.size() / 2) << title;
  std::size_t litColumns = 0;
  for (std::size_t i = first; i < last; ++i) litColumns += lit(i);
  EXPECT_GT(litColumns, 95 * span / 100) << title;
  auto const average = [&](std::size_t from, std::size_t to) {
    double sum = 0;
    int n = 0;
    for (std::size_t i = from; i < to; ++i)
      if (lit(i)) sum += meanRow[i], ++n;
    return sum / n;
  };
  double const left = average(first, first + span / 10), right = average(last - span / 10, last);
  EXPECT_EQ(left < right, leftAboveRight) << title << ": left row " << left << ", right row " << right;
  EXPECT_GT(std::fabs(left - right), 0.2 * (box.y1 - box.y0)) << title;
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
  std::string const address = freeLoopbackAddress();
  std::string const stateTitle = "state space: (sw, so)-space";
  ZulRun run(dir_, "-p rpc --windows " + behaviour + " --listen " + address + " -o run.out");
  ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
  auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
  Placed const state = waitForWindow(stateTitle);
  ASSERT_TRUE(state.found) << shell("xwininfo -root -tree");
  WindowPicture const blank = pictureOf(state, dir_ / "blank.png");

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
  // What each plot window drew. The state space: the loci, curves and
  // solutions over what the empty window showed, among them the
  // simulation's path (sandy brown).
  std::array<int, 3> const sandyBrown{244, 164, 96};
  // Each window's picture is kept with the test output, named after the
  // behaviour and the title's letters and digits.
  auto const pictureIn = [&](std::string const& windows, std::string const& title) {
    std::string name = title;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return pictureOf(findWindow(windows, title), shots() / ("smoke-" + behaviour + "-" + name + ".png"));
  };
  auto const picture = [&](std::string const& title) { return pictureIn(tree, title); };
  WindowPicture const drawn = picture(stateTitle);
  ASSERT_EQ(drawn.w, blank.w);
  ASSERT_EQ(drawn.h, blank.h);
  std::size_t const changed = pixelsWhere(drawn, [&](int x, int y) { return drawn.at(x, y) != blank.at(x, y); });
  EXPECT_GT(changed, 2000u);
  EXPECT_GT(pixelsWhere(drawn, [&](int x, int y) { return drawn.coloured(x, y) && !blank.coloured(x, y); }), 1000u);
  EXPECT_GT(pixelsOf(drawn, sandyBrown), 20u);
  // The wave manifold: the lifted curves.
  WindowPicture const manifold = picture("right Tamsin wave manifold");
  EXPECT_GT(pixelsWhere(manifold, [&](int x, int y) { return manifold.coloured(x, y); }), 500u);
  // Each state-versus-speed window: the simulation's profile.
  for (char const* title : {"state vs. speed space: (σ, sw)-space", "state vs. speed space: (σ, so)-space"})
    EXPECT_GT(pixelsOf(picture(title), sandyBrown), 20u) << title;
  // The characteristic paths fill their windows with lines.
  for (char const* title : {"(x, t)-space for family 1", "(x, t)-space for family 2"}) {
    WindowPicture const paths = picture(title);
    EXPECT_GT(pixelsWhere(paths, [&](int x, int y) { return paths.coloured(x, y); }), std::size_t(paths.w * paths.h) / 20)
        << title;
  }
  // The solver windows: the profile of each coordinate at the final time,
  // from UL = (0.57, 0.2) on the left to UR = (0.36, 0.35) on the right.
  std::string const solverTree = waitForWindows({"(x, coord 1)-space", "(x, coord 2)-space"});
  for (auto const& [title, leftAboveRight] :
       {std::pair{"(x, coord 1)-space", true}, std::pair{"(x, coord 2)-space", false}}) {
    expectProfileAcross(pictureIn(solverTree, title), leftAboveRight, title);
  }

  rpcSend(*stub, "Quit");
  EXPECT_EQ(run.waitForExit(), 0) << run.err();
  std::string const err = run.err();
  EXPECT_EQ(err.find("ERROR: "), std::string::npos) << err;
  EXPECT_EQ(err.find("unrecognized product"), std::string::npos) << err;
}

// A run of the same behaviour that runs every panel command twice.
TEST_P(SmokeRun, EveryPanelCommandRunsTwiceAndTheRunQuits) {
  std::string const address = freeLoopbackAddress();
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
                         ::testing::Values(SmokeBehaviour{"movable"}, SmokeBehaviour{"fixed"}, SmokeBehaviour{"tiled"}),
                         [](auto const& info) { return info.param.name; });

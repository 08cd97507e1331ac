// The application object on a virtual display: a listener command arms its
// listener in the state-space window, and clicks there become echoed command
// lines that replay, in this process and in a batch run of the program, to
// the same stored results and the same work-area boxes.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <GWin2d.h>
#include <View2d.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "../app/RunFiles.h"
#include "../settings/Capture.h"
#include "ListenerFixtures.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/CommandLoop.h"
#include "commands/Parser.h"
#include "plot/GUILayout.h"
#include "plot/PointListener.h"
#include "results/ResultTable.h"
#include "results/Table.h"

namespace {

using DVec2 = VecMat::FixedVector<double, 2>;

struct RunObjects {
  RunObjects() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

// The keys of the stored-result table as its print shows them.
std::vector<std::string> tableKeys(std::string const& printed) {
  std::vector<std::string> keys;
  for (auto const& l : runfiles::lines(printed))
    if (!l.empty() && l[0] == '\'') keys.push_back(l.substr(1, l.rfind('\'') - 1));
  return keys;
}

std::vector<std::string> tableKeys() {
  std::ostringstream os;
  Table<GeomRepresentable>::print(os);
  return tableKeys(os.str());
}

// The numbers after the prefix of an echoed line.
std::vector<double> numbers(std::string const& line, std::string const& prefix) {
  EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
  std::istringstream is(line.substr(prefix.size()));
  std::vector<double> v;
  for (double x; is >> x;) v.push_back(x);
  return v;
}

// What one pick writes after its arming line: the arming line, then the
// echo; the numbers of the echo after the prefix (none when the lines are
// not these two).
std::vector<double> pickEcho(std::string const& written, std::string const& command, std::string const& prefix) {
  auto const lines = runfiles::lines(written);
  EXPECT_EQ(lines.size(), 2u) << written;
  if (lines.size() != 2) return {};
  EXPECT_EQ(lines[0], command);
  return numbers(lines[1], prefix);
}

// The view's box, the main work area's box and every box or interval that
// follows one of them.
struct Boxes {
  explicit Boxes(ZUL const& z)
      : work{z.grid.lower_, z.grid.upper_}, view{z.stateDomain.lower_, z.stateDomain.upper_},
        stateSpeed{z.stateSpeedDomain.lower_, z.stateSpeedDomain.upper_},
        boundary{z.workAreaBoundary.lower_, z.workAreaBoundary.upper_},
        speeds{z.speedInterval.lower(), z.speedInterval.upper()} {}
  std::vector<DVec2> work;
  std::vector<DVec2> view;
  std::vector<VecMat::FixedVector<double, 3>> stateSpeed;
  std::vector<DVec2> boundary;
  std::vector<double> speeds;
};

// Equal up to the six significant digits in which a click is echoed.
void expectSameBoxes(Boxes const& a, Boxes const& b) {
  auto near = [](double x, double y) { return std::abs(x - y) <= 1e-5 * std::max(1.0, std::abs(x)); };
  for (std::size_t c = 0; c < 2; ++c) {
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_PRED2(near, a.work[c][i], b.work[c][i]) << "work area corner " << c;
      EXPECT_PRED2(near, a.view[c][i], b.view[c][i]) << "view corner " << c;
      EXPECT_PRED2(near, a.boundary[c][i], b.boundary[c][i]) << "boundary corner " << c;
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_PRED2(near, a.stateSpeed[c][i], b.stateSpeed[c][i]);
    EXPECT_PRED2(near, a.speeds[c], b.speeds[c]) << "speed interval";
  }
}

class AppClick : public runfiles::TestFolder {
protected:
  static void SetUpTestSuite() {
    static bool const layout = GUILayout::init();
    (void)layout;
    run_ = std::make_unique<RunObjects>();
    run_->zul.setupCommands();
    Parser::setup(zul().commandStore, zul().inputMode, ignorePanels_);
    window().show();
    Fl::flush();
  }
  static void TearDownTestSuite() { run_.reset(); }

  static ZUL& zul() { return run_->zul; }
  static plenar::GWin2d& window() { return static_cast<plenar::GWin2d&>(zul().stateSpaceView()); }

  // Press and release of the plain left button at a place of the drawing
  // area given as fractions of its width (from the left) and height (from
  // the top), sent through the window's own pixel handler.
  static void click(double fx, double fy) {
    using namespace MouseFlags;
    plenar::Viewport const& vp = window().raster().viewport();
    int const px = vp.x + static_cast<int>(fx * vp.width);
    int const py = vp.y + static_cast<int>(fy * vp.height);
    window().button_event_proc(Press | LeftButton | NoModifier, px, py);
    window().button_event_proc(Release | LeftButton | NoModifier, px, py);
  }
  // A click for a point listener: true when its deferred processing has run
  // (the event loop runs until then, a few seconds at most).
  static bool pointClick(double fx, double fy, PointListener& listener) {
    click(fx, fy);
    for (int i = 0; i < 500 && Fl::has_idle(idleProc, &listener); ++i) Fl::wait(0.01);
    return !Fl::has_idle(idleProc, &listener);
  }
  // Runs the lines as an input file is run: continuations join their line.
  static void replay(std::string const& lines) {
    std::istringstream in(lines);
    CommandLoop loop{in, zul().modelTitle, ignorePanels_, {}};
    loop.start_loop(true, false);
  }
  // Runs the program on the script in the test's folder; its standard output.
  std::string batch(std::string const& script) {
    runfiles::writeFile(dir_ / "script", script);
    std::string const command = "cd '" + dir_.string() + "' && '" + std::string(ZUL_BINARY_DIR) +
                                "/bin/zul' -p batch -i script -o run.out < /dev/null > stdout.txt 2> stderr.txt";
    int const raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << runfiles::readFile(dir_ / "stderr.txt");
    return runfiles::readFile(dir_ / "run.out");
  }
  // Types the corner lines of the initial boxes of the view and the main
  // work area.
  static void resetBoxes(Boxes const& initial) {
    std::ostringstream os;
    os.precision(17);
    for (auto const& [name, box] : {std::pair{"WorkArea", &initial.work}, std::pair{"View", &initial.view}})
      os << name << " LowerLeft Corner: 2 " << (*box)[0] << '\n'
         << name << " UpperRight Corner: 2 " << (*box)[1] << '\n';
    replay(os.str());
  }

  static std::unique_ptr<RunObjects> run_;
  static inline bool const ignorePanels_ = false;
};

std::unique_ptr<RunObjects> AppClick::run_;

TEST_F(AppClick, EveryListenerCommandArmsItsListenerInItsWindowAndPicksReplay) {
  plenar::GWin2d& param = zul().plotWindows.paramSpaceWindow_;
  struct Case {
    char const* name;
    InsertableListener* listener;
    plenar::GWin2d* window;
    char const* replayedAs;  // the form that reads what a pick echoes
    bool pick = false;       // picked and replayed here
  } const cases[] = {
      {"Reset Listener", &zul().resetListener, &window(), nullptr},
      {"Label", &zul().labelListener, &window(), "Label at points", true},
      {"Temp Line", &zul().tempLineListener, &window(), "Temp Line at points", true},
      {"Temp Param Line", &zul().tempParamLineListener, &param, "Temp Param Line at points"},
      {"Sotomayor Line", &zul().sotomayorListener, &window(), "Sotomayor Line at points"},
      {"Select Flux Params", &zul().selectFluxParamsListener, &param, "Flux Params"},
      {"Select View", &zul().selectViewListener, &window(), "Select View at points"},
      {"Select WorkArea", &zul().selectWorkAreaListener, &window(), "Select WorkArea at points"},
      {"Select Extension WorkArea", &zul().selectExtensionWorkAreaListener, &window(),
       "Select Extension WorkArea at points"},
      {"Select Left WorkArea", &zul().selectLeftWorkAreaListener, &window(), "Select Left WorkArea at points"},
      {"Select Right WorkArea", &zul().selectRightWorkAreaListener, &window(), "Select Right WorkArea at points"},
      {"Unclassified Hugoniot", &zul().unclassifiedHugoniotListener, &window(), "Unclassified Hugoniot at point", true},
      {"Hugoniot", &zul().hugoniotListener, &window(), "Hugoniot at point", true},
      {"Vary RefState in Table", &zul().varyRefStateInTableListener, &window(), "Vary RefState in Table at point"},
      {"Select Closest in Table", &zul().selectClosestInTableListener, &window(),
       "Select Closest in Table at point"},
      {"Construction", &zul().runTimeListener, &window(), nullptr},
      {"SS Connection Guess", &zul().ssConnectionGuessListener, &window(), "SS Connection Guess at point"},
      {"Saddle to Saddle Connection", &zul().saddleToSaddleConnectionListener, &window(),
       "Saddle to Saddle Connection at point"},
      {"Saddle to Saddle Connection Drag", &zul().saddleToSaddleConnectionDragListener, &window(),
       "Saddle to Saddle Connection Drag at point"},
  };
  Boxes const initial(zul());
  Output out;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    Parser::parse_line(c.name, true, false);
    EXPECT_EQ(c.window->listener_, c.listener);
    EXPECT_EQ(c.listener->name(), c.name);
    if (!c.replayedAs) continue;
    EXPECT_TRUE(zul().commandFactory.enrolled(c.replayedAs)) << c.replayedAs;
    // The picks in the state-space window of the listeners whose results
    // this test can undo: two clicks for a two-point form, one for a
    // one-point form (whose processing the event loop runs).
    std::string const form = c.replayedAs;
    if (!c.pick) continue;
    out.take();
    Parser::parse_line(c.name, true, false);
    if (form.ends_with(" at points")) {
      click(0.2, 0.85);
      click(0.4, 0.7);
    } else {
      ASSERT_TRUE(pointClick(0.3, 0.8, *static_cast<PointListener*>(c.listener)));
    }
    std::string const written = out.take();
    std::vector<std::string> const lines = runfiles::lines(written);
    ASSERT_EQ(lines.size(), 2u) << written;
    EXPECT_EQ(lines[0], c.name);
    std::string const suffix = form.substr(std::string(c.name).size() + 1);  // "at point" or "at points"
    ASSERT_EQ(lines[1].rfind("-" + suffix + ": ", 0), 0u) << lines[1];
    // Replayed as an input file runs it, the arming line and the echo joined
    // into the form's line, without a complaint.
    StreamCapture err(std::cerr);
    replay(written);
    std::string const replayed = out.take();
    EXPECT_NE(replayed.find(form + ": " + lines[1].substr(suffix.size() + 3)), std::string::npos) << replayed;
    EXPECT_EQ(err.str().find("ERROR"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("WARNING"), std::string::npos) << err.str();
    resetBoxes(initial);
    out.take();
  }
  Parser::parse_line("Reset Listener", true, false);
}

TEST_F(AppClick, AHugoniotClickIsEchoedDrawnStoredAndReplaysInBatchToTheSameTable) {
  struct Case {
    std::string command;
    PointListener* listener;
  } const cases[] = {{"Hugoniot", &zul().hugoniotListener},
                     {"Unclassified Hugoniot", &zul().unclassifiedHugoniotListener}};
  for (auto const& k : cases) {
    SCOPED_TRACE(k.command);
    ResultTable::eraseAll();
    std::size_t const before = zul().stateScene.n_objects();
    Output out;
    Parser::parse_line(k.command, true, false);
    EXPECT_EQ(window().listener_, k.listener);
    ASSERT_TRUE(pointClick(0.3, 0.8, *k.listener));
    std::string const written = out.take();
    std::vector<double> const p = pickEcho(written, k.command, "-at point: ");
    ASSERT_EQ(p.size(), 2u);
    std::string const echo = runfiles::lines(written)[1];
    // The locus is made at the picked state, drawn and stored under the
    // line that the echo replays as.
    EXPECT_NEAR(zul().refState.value_[0], p[0], 1e-5);
    EXPECT_NEAR(zul().refState.value_[1], p[1], 1e-5);
    EXPECT_GT(zul().stateScene.n_objects(), before);
    std::string const key = k.command + " at point: " + echo.substr(11);
    std::vector<std::string> const keys = tableKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], key);

    // The program reads the written lines back: the arming line and its
    // continuation run as one line and store the same entry.
    std::string const run = batch(written + "Display Table\n");
    EXPECT_NE(run.find(key + "\n"), std::string::npos) << run;
    EXPECT_EQ(tableKeys(run), keys) << run;
  }
}

TEST_F(AppClick, AnArmedListenerWritesItsLineAgainAfterOtherLines) {
  ResultTable::eraseAll();
  Output out;
  Parser::parse_line("Hugoniot", true, false);
  ASSERT_TRUE(pointClick(0.3, 0.8, zul().hugoniotListener));
  Parser::parse_line("Family: Fast", true, false);
  ASSERT_TRUE(pointClick(0.35, 0.75, zul().hugoniotListener));
  std::string const written = out.take();
  auto const lines = runfiles::lines(written);
  // The setting's line and its journal line come between the two clicks.
  ASSERT_EQ(lines.size(), 6u) << written;
  EXPECT_EQ(lines[0], "Hugoniot");
  EXPECT_EQ(lines[2], "Family: Fast");
  EXPECT_EQ(lines[4], "Hugoniot");
  EXPECT_EQ(lines[5].rfind("-at point: ", 0), 0u);
  std::vector<std::string> const keys = tableKeys();
  EXPECT_EQ(keys.size(), 2u);

  std::string const run = batch(written + "Display Table\n");
  EXPECT_EQ(tableKeys(run), keys) << run;
  Parser::parse_line("Family: Slow", true, false);
}

TEST_F(AppClick, AWorkAreaPickedTypedOrReplayedGivesTheSameBoxesAndOnlyItsOwnLines) {
  struct Case {
    std::string command;
    InsertableListener* listener;
    std::string corners;  // the name of the picked area's corner settings
  } const cases[] = {{"Select WorkArea", &zul().selectWorkAreaListener, "WorkArea "},
                     {"Select View", &zul().selectViewListener, "View "}};
  Boxes const initial(zul());
  for (auto const& k : cases) {
    SCOPED_TRACE(k.command);
    Output out;
    Parser::parse_line(k.command, true, false);
    EXPECT_EQ(window().listener_, k.listener);
    click(0.2, 0.85);
    click(0.4, 0.7);
    std::string const written = out.take();
    // The box and the boxes that follow it change without a line.
    std::vector<double> const c = pickEcho(written, k.command, "-at points: ");
    ASSERT_EQ(c.size(), 4u);
    std::string const echo = runfiles::lines(written)[1];
    EXPECT_LT(c[0], c[2]);
    EXPECT_LT(c[1], c[3]);
    Boxes const picked(zul());
    std::vector<DVec2> const& box = k.corners == "View " ? picked.view : picked.work;
    EXPECT_NEAR(box[0][0], c[0], 1e-5);
    EXPECT_NEAR(box[1][1], c[3], 1e-5);

    // Typed, then replayed (the arming line and the echo join into the
    // typed line): the same boxes; the journal holds the picked box's own
    // corner lines at most, nothing of the boxes that follow it.
    for (std::string const& lines2 : {k.command + " at points: " + echo.substr(12) + "\n", written}) {
      resetBoxes(initial);
      out.take();
      replay(lines2);
      expectSameBoxes(Boxes(zul()), picked);
      for (auto const& l : runfiles::lines(out.take()))
        EXPECT_TRUE(l.rfind(k.command, 0) == 0 || l.rfind(k.corners, 0) == 0) << l;
    }
    resetBoxes(initial);
  }
  // The state-and-speed box follows the plane box, keeping the speeds.
  Output quiet;
  Parser::parse_line("Select WorkArea at points: 0.1 0.2 0.3 0.4", true, false);
  EXPECT_EQ(zul().stateSpeedDomain.lower_, VecMat::makeVector(0.1, 0.2, initial.stateSpeed[0][2]));
  EXPECT_EQ(zul().stateSpeedDomain.upper_, VecMat::makeVector(0.3, 0.4, initial.stateSpeed[1][2]));
  resetBoxes(initial);
}

TEST_F(AppClick, ARefusedBoxEchoesNothingAndKeepsTheWorkArea) {
  Boxes const initial(zul());
  Output out;
  Parser::parse_line("Select View", true, false);
  testing::internal::CaptureStderr();
  // The same place twice: an empty box.
  click(0.3, 0.8);
  click(0.3, 0.8);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("WARNING: "), std::string::npos) << err;
  EXPECT_EQ(out.take(), "Select View\n");
  expectSameBoxes(Boxes(zul()), initial);
}

TEST_F(AppClick, ResetListenerLeavesTheWindowWithoutReaction) {
  ResultTable::eraseAll();
  Output out;
  Parser::parse_line("Reset Listener", true, false);
  EXPECT_EQ(window().listener_, &zul().resetListener);
  click(0.3, 0.8);
  Fl::wait(0.05);
  EXPECT_EQ(out.take(), "Reset Listener\n");
  EXPECT_TRUE(tableKeys().empty());
}

}  // namespace

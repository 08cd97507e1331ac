// The application object on a virtual display: a listener command arms its
// listener in the state-space window, and clicks there become echoed command
// lines that replay, in this process and in a batch run of the program, to
// the same stored results and the same work-area boxes.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <doral/GWin2d.h>
#include <plenar/InputWin2d.h>
#include <plenar/View2d.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "TestFiles.h"
#include "InProcessRun.h"
#include "StreamCapture.h"
#include "ListenerFixtures.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "DisplayEnvironment.h"
#include "ProcessRun.h"
#include "app/ZUL.h"
#include "commands/CommandLoop.h"
#include "commands/Parser.h"
#include "plot/GUILayout.h"
#include "plot/PointListener.h"
#include "results/ResultTable.h"
#include "results/CurrentStateSpeed.h"
#include "results/Table.h"

namespace {

auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment("test_plotwindows_clicks"));

using DVec2 = VecMat::FixedVector<double, 2>;

// The process's application object on the screen's layout, with its
// commands and the parser set up on it.
struct RunObjects {
  RunObjects() : layout(GUILayout::init()), zul(setupModel(), io) {
    zul.setupCommands();
    Parser::setup(zul.commandStore, zul.inputMode, ignorePanels);
  }
  static inline bool const ignorePanels = false;
  bool layout;
  IOControl io;
  ZUL zul;
};

// The Rankine-Hugoniot residual of a state against a reference state:
// the cross product of G(U) - G(U0) and F(U) - F(U0), zero exactly on the
// Hugoniot locus of U0.
class RankineHugoniotResidual {
public:
  RankineHugoniotResidual(ConsLaw<2> const& law, DVec2 const& u0) : law_(law) { evaluate(u0, G0_, F0_); }
  double operator()(DVec2 const& u) const {
    ConsLaw<2>::DVec G, F;
    evaluate(u, G, F);
    return std::abs((G[0] - G0_[0]) * (F[1] - F0_[1]) - (G[1] - G0_[1]) * (F[0] - F0_[0]));
  }

private:
  void evaluate(DVec2 const& u, ConsLaw<2>::DVec& G, ConsLaw<2>::DVec& F) const {
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    law_.evaluate(G, DG, D2G, F, DF, D2F, u, 0);
  }
  ConsLaw<2> const& law_;
  ConsLaw<2>::DVec G0_, F0_;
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

// The box of every work area picked in the state-space window (the view,
// the main, left, right and extension work areas) and every box or interval
// that follows one of them.
struct Boxes {
  explicit Boxes(ZUL const& z)
      : work{z.grid.lower_, z.grid.upper_}, view{z.stateDomain.lower_, z.stateDomain.upper_},
        left{z.leftWorkArea.lower_, z.leftWorkArea.upper_}, right{z.rightWorkArea.lower_, z.rightWorkArea.upper_},
        extension{z.extensionWorkArea.lower_, z.extensionWorkArea.upper_},
        stateSpeed{z.stateSpeedDomain.lower_, z.stateSpeedDomain.upper_},
        boundary{z.workAreaBoundary.lower_, z.workAreaBoundary.upper_},
        speeds{z.speedInterval.lower(), z.speedInterval.upper()} {}
  std::vector<DVec2> work;
  std::vector<DVec2> view;
  std::vector<DVec2> left;
  std::vector<DVec2> right;
  std::vector<DVec2> extension;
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
      EXPECT_PRED2(near, a.left[c][i], b.left[c][i]) << "left work area corner " << c;
      EXPECT_PRED2(near, a.right[c][i], b.right[c][i]) << "right work area corner " << c;
      EXPECT_PRED2(near, a.extension[c][i], b.extension[c][i]) << "extension work area corner " << c;
      EXPECT_PRED2(near, a.boundary[c][i], b.boundary[c][i]) << "boundary corner " << c;
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_PRED2(near, a.stateSpeed[c][i], b.stateSpeed[c][i]);
    EXPECT_PRED2(near, a.speeds[c], b.speeds[c]) << "speed interval";
  }
}

class AppClick : public runfiles::TestFolder {
protected:
  static void SetUpTestSuite() {
    window().show();
    zul().plotWindows.paramSpaceWindow_.show();
    Fl::flush();
  }
  static ZUL& zul() { return inprocess::processWide<RunObjects>().zul; }
  static plenar::GWin2d& window() { return static_cast<plenar::GWin2d&>(zul().stateSpaceView()); }

  // Press and release of the plain left button at a place of the drawing
  // area given as fractions of its width (from the left) and height (from
  // the top), sent through the window's own pixel handler (the state-space
  // window's unless another is given).
  static void click(double fx, double fy, plenar::GWin2d& w = window()) {
    using namespace MouseFlags;
    plenar::Viewport const& vp = w.raster().viewport();
    int const px = vp.x + static_cast<int>(fx * vp.width);
    int const py = vp.y + static_cast<int>(fy * vp.height);
    w.button_event_proc(Press | LeftButton | NoModifier, px, py);
    w.button_event_proc(Release | LeftButton | NoModifier, px, py);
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
  // Types the corner lines of the initial boxes of the work areas that the
  // state-space window picks.
  static void resetBoxes(Boxes const& initial) {
    std::ostringstream os;
    os.precision(17);
    // The view last: no other box's line publishes it after its own lines.
    for (auto const& [name, box] : {std::pair{"WorkArea", &initial.work}, std::pair{"LeftWorkArea", &initial.left},
                                    std::pair{"RightWorkArea", &initial.right},
                                    std::pair{"ExtWorkArea", &initial.extension},
                                    std::pair{"View", &initial.view}})
      os << name << " LowerLeft Corner: 2 " << (*box)[0] << '\n'
         << name << " UpperRight Corner: 2 " << (*box)[1] << '\n';
    replay(os.str());
  }

  static inline bool const& ignorePanels_ = RunObjects::ignorePanels;
};

// Every listener command arms its listener in its window; a pick of every
// listener (none for the reset listener, which picks nothing) writes the
// arming line and one more line, and the two, replayed as an input file
// runs them, give the line of the form that reads the pick and the same
// boxes, points and parameters as the pick. The picks run one after another
// in one application object, so a pick that leaves a window out of step
// with its settings shows in the picks after it.
TEST_F(AppClick, EveryListenerCommandArmsItsListenerInItsWindowAndPicksReplay) {
  plenar::GWin2d& param = zul().plotWindows.paramSpaceWindow_;
  ZUL& z = zul();
  enum class Pick { None, TwoClicks, Deferred, OneClick };
  struct Case {
    char const* name;
    InsertableListener* listener;
    plenar::GWin2d* window;
    char const* replayedAs;  // the form that reads what a pick writes
    Pick pick;
    std::vector<DVec2*> values;  // what the pick sets and the replay sets again
    char const* warning;         // what the pick and its replay warn of (a stated limit)
    char const* before = nullptr;  // lines run before the pick, which the case's listener acts on
    // The replay stores an entry where the pick stores none: a line
    // listener draws its line without storing it, its " at points" form
    // stores it under its line.
    bool replayStoresTheLine = false;
    // The replay starts again from the lines run before the pick (a pick
    // that stores, after lines that make what it acts on).
    bool beforeAgain = false;
  } const cases[] = {
      {"Reset Listener", &z.resetListener, &window(), nullptr, Pick::None, {}, nullptr},
      {"Label", &z.labelListener, &window(), "Label at points", Pick::TwoClicks,
       {&z.labeler.startingPoint_, &z.labeler.endingPoint_}, nullptr},
      {"Temp Line", &z.tempLineListener, &window(), "Temp Line at points", Pick::TwoClicks,
       {&z.tempLine.startingPoint_, &z.tempLine.endingPoint_}, nullptr, nullptr,
       true},
      {"Temp Param Line", &z.tempParamLineListener, &param, "Temp Param Line at points", Pick::TwoClicks,
       {&z.tempParamLine.startingPoint_, &z.tempParamLine.endingPoint_}, nullptr, nullptr,
       true},
      {"Sotomayor Line", &z.sotomayorListener, &window(), "Sotomayor Line at points", Pick::TwoClicks,
       {&z.sotomayorLine.startingPoint_, &z.sotomayorLine.endingPoint_}, nullptr, nullptr,
       true},
      {"Select Flux Params", &z.selectFluxParamsListener, &param, "Flux Params", Pick::OneClick, {}, nullptr},
      {"Select View", &z.selectViewListener, &window(), "Select View at points", Pick::TwoClicks, {}, nullptr},
      {"Select WorkArea", &z.selectWorkAreaListener, &window(), "Select WorkArea at points", Pick::TwoClicks, {},
       nullptr},
      {"Select Extension WorkArea", &z.selectExtensionWorkAreaListener, &window(),
       "Select Extension WorkArea at points", Pick::TwoClicks, {}, nullptr},
      {"Select Left WorkArea", &z.selectLeftWorkAreaListener, &window(), "Select Left WorkArea at points",
       Pick::TwoClicks, {}, nullptr},
      {"Select Right WorkArea", &z.selectRightWorkAreaListener, &window(), "Select Right WorkArea at points",
       Pick::TwoClicks, {}, nullptr},
      {"Unclassified Hugoniot", &z.unclassifiedHugoniotListener, &window(), "Unclassified Hugoniot at point",
       Pick::Deferred, {&z.refState.value_}, nullptr},
      {"Hugoniot", &z.hugoniotListener, &window(), "Hugoniot at point", Pick::Deferred, {&z.refState.value_},
       nullptr},
      // Acts on the selected entry, a Hugoniot locus, and replays the table.
      // The convergence checks of the law at the pick: the tester's own point
      // and the Guess point.
      {"ConsLaw Convergence", &z.consLawConvergenceListener, &window(), "ConsLaw Convergence at point",
       Pick::Deferred, {&z.pointTester.testPoint()}, nullptr},
      {"Show ConsLaw Error", &z.showConsLawErrorListener, &window(), "Show ConsLaw Error at point", Pick::Deferred,
       {&z.clickPoint}, nullptr},
      // The shock of the locus nearest to the pick: the replay chooses the
      // same shock and makes no locus of its own.
      {"Shock Wave", &z.shockWaveListener, &window(), "Shock Wave at point", Pick::Deferred,
       {&z.clickPoint, &z.refShockWave.oppState_}, nullptr,
       "Erase Table\nHugoniot at point: 0.2 0.3\n", false, true},
      {"Vary RefState in Table", &z.varyRefStateInTableListener, &window(), "Vary RefState in Table at point",
       Pick::Deferred, {&z.refState.value_}, nullptr,
       "Erase Table\nHugoniot at point: 0.2 0.3\nSelect Last in Table\n"},
      // Finding the entry closest to a point is not built: the first entry
      // is taken, with a warning.
      {"Select Closest in Table", &z.selectClosestInTableListener, &window(), "Select Closest in Table at point",
       Pick::Deferred, {&z.clickPoint}, "WARNING: Table::findClosestEntry() is not implemented\n",
       "Erase Table\nHugoniot at point: 0.2 0.3\n"},
      {"Construction", &z.runTimeListener, &window(), "Start", Pick::OneClick, {}, nullptr},
      // The saddle-saddle connection listeners: the guess and the
      // connection take the clicked point, the drag moves the reference state.
      {"SS Connection Guess", &z.ssConnectionGuessListener, &window(), "SS Connection Guess at point",
       Pick::Deferred, {&z.clickPoint}, nullptr, "Erase Table\nHugoniot at point: 0.2 0.3\n", false, true},
      {"Saddle to Saddle Connection", &z.saddleToSaddleConnectionListener, &window(),
       "Saddle to Saddle Connection at point", Pick::Deferred, {&z.clickPoint}, nullptr,
       "Erase Table\nHugoniot at point: 0.2 0.3\n", false, true},
      // The drag guesses from the opposite state of the last shock, which the
      // replay does not restore: on the contoured locus both guesses find the
      // same point (the cases after it keep that mode).
      {"Saddle to Saddle Connection Drag", &z.saddleToSaddleConnectionDragListener, &window(),
       "Saddle to Saddle Connection Drag at point", Pick::Deferred, {&z.refState.value_}, nullptr,
       "Erase Table\nCalculation Mode: General\nHugoniot at point: 0.2 0.3\n", false, true},
      // The fundamental curves of the picked "RefState", and the closest
      // points of those curves (after the curve), which write OppState.
      {"Integral Curve", &z.integralCurveListener, &window(), "Integral Curve at point", Pick::Deferred,
       {&z.refState.value_}, nullptr},
      {"Rarefaction Curve", &z.rarefactionCurveListener, &window(), "Rarefaction Curve at point", Pick::Deferred,
       {&z.refState.value_}, nullptr},
      {"Shock Curve", &z.shockCurveListener, &window(), "Shock Curve at point", Pick::Deferred, {&z.refState.value_},
       nullptr},
      {"Unclassified Rarefaction Curve Extension", &z.unclassifiedRarefactionCurveExtensionListener, &window(),
       "Unclassified Rarefaction Curve Extension at point", Pick::Deferred, {&z.refState.value_}, nullptr},
      {"Rarefaction Curve Extension", &z.rarefactionCurveExtensionListener, &window(),
       "Rarefaction Curve Extension at point", Pick::Deferred, {&z.refState.value_}, nullptr},
      {"Composite Curve", &z.compositeCurveListener, &window(), "Composite Curve at point", Pick::Deferred,
       {&z.refState.value_}, nullptr},
      {"Integral Curve Closest Point", &z.integralCurveClosestPointListener, &window(),
       "Integral Curve Closest Point at point", Pick::Deferred, {&z.secondState}, nullptr,
       "Erase Table\nIntegral Curve at point: 0.2 0.3\n", false, true},
      {"Rarefaction Curve Closest Point", &z.rarefactionCurveClosestPointListener, &window(),
       "Rarefaction Curve Closest Point at point", Pick::Deferred, {&z.secondState}, nullptr,
       "Erase Table\nRarefaction Curve at point: 0.2 0.3\n", false, true},
      {"Shock Curve Closest Point", &z.shockCurveClosestPointListener, &window(), "Shock Curve Closest Point at point",
       Pick::Deferred, {&z.secondState}, nullptr, "Erase Table\nShock Curve at point: 0.2 0.3\n", false, true},
      {"Rarefaction Curve Extension Closest Point", &z.rarefactionCurveExtensionClosestPointListener, &window(),
       "Rarefaction Curve Extension Closest Point at point", Pick::Deferred, {&z.secondState}, nullptr,
       "Erase Table\nRarefaction Curve Extension at point: 0.2 0.3\n", false, true},
      {"Composite Curve Closest Point", &z.compositeCurveClosestPointListener, &window(),
       "Composite Curve Closest Point at point", Pick::Deferred, {&z.secondState}, nullptr,
       "Erase Table\nComposite Curve at point: 0.2 0.3\n", false, true},
  };
  Boxes const initial(z);
  Notifier<double>& fluxParams = z.consLaw.fluxParamsNotifier();
  std::vector<double> const initialParams(fluxParams.values_.begin(), fluxParams.values_.end());
  ResultTable::eraseAll();
  Output out;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    // The table as the case needs it: empty, unless it acts on the table.
    if (c.before)
      replay(c.before);
    else
      ResultTable::eraseAll();
    out.take();
    StreamCapture pickErr(std::cerr);
    Parser::parse_line(c.name, true, false);
    EXPECT_EQ(c.window->listener_, c.listener);
    EXPECT_EQ(c.listener->name(), c.name);
    switch (c.pick) {
    case Pick::None:
      click(0.3, 0.8, *c.window);
      Fl::wait(0.05);
      EXPECT_EQ(out.take(), std::string(c.name) + "\n");
      continue;
    case Pick::TwoClicks:
      click(0.2, 0.85, *c.window);
      click(0.4, 0.7, *c.window);
      break;
    case Pick::Deferred:
      ASSERT_TRUE(pointClick(0.3, 0.8, *static_cast<PointListener*>(c.listener)));
      break;
    case Pick::OneClick:
      click(0.3, 0.7, *c.window);
      break;
    }
    std::string const expectedErr = c.warning ? c.warning : "";
    EXPECT_EQ(pickErr.str(), expectedErr);
    ASSERT_TRUE(z.commandFactory.enrolled(c.replayedAs)) << c.replayedAs;
    std::string const form = c.replayedAs;
    std::string const written = out.take();
    std::vector<std::string> const lines = runfiles::lines(written);
    // Besides the two lines, a table replayed by the pick, between the
    // marks that a replay of the journal passes over.
    ASSERT_TRUE(lines.size() == 2u || (lines.size() > 3u && lines[2] == ReplayedLines::begin() &&
                                       lines.back() == ReplayedLines::end()))
        << written;
    EXPECT_EQ(lines[0], c.name);
    // The second line is the echo that continues the arming line ("-at
    // point: x y" or "-at points: x y x y"), or a line of its own.
    std::string expected = lines[1];
    if (form.ends_with(" at point") || form.ends_with(" at points")) {
      std::string const suffix = form.substr(std::string(c.name).size() + 1);  // "at point" or "at points"
      ASSERT_EQ(lines[1].rfind("-" + suffix + ": ", 0), 0u) << lines[1];
      expected = form + ": " + lines[1].substr(suffix.size() + 3);
    } else {
      ASSERT_EQ(lines[1].rfind(form + ": ", 0), 0u) << lines[1];
    }
    Boxes const picked(z);
    std::vector<std::string> const keys = tableKeys();
    std::vector<DVec2> pickedValues;
    for (DVec2* v : c.values) pickedValues.push_back(*v);
    std::vector<double> const params(fluxParams.values_.begin(), fluxParams.values_.end());
    // Replayed as an input file runs it, the arming line and the echo joined
    // into the form's line, from the boxes, points and parameters before the
    // pick.
    resetBoxes(initial);
    if (!c.before)
      ResultTable::eraseAll();
    else if (c.beforeAgain)
      replay(c.before);
    for (DVec2* v : c.values) *v = VecMat::makeVector(0.0, 0.0);
    bool const picksParams = form == "Flux Params";
    if (picksParams) std::copy(initialParams.begin(), initialParams.end(), fluxParams.values_.begin());
    out.take();
    {
      StreamCapture err(std::cerr);
      replay(written);
      EXPECT_EQ(err.str(), expectedErr);
    }
    std::string const replayed = out.take();
    EXPECT_NE(replayed.find(expected + "\n"), std::string::npos) << replayed;
    EXPECT_EQ(tableKeys(), c.replayStoresTheLine ? std::vector<std::string>{expected} : keys);
    expectSameBoxes(Boxes(z), picked);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_NEAR((*c.values[i])[0], pickedValues[i][0], 1e-5) << "value " << i;
      EXPECT_NEAR((*c.values[i])[1], pickedValues[i][1], 1e-5) << "value " << i;
    }
    for (std::size_t i = 0; i < params.size(); ++i)
      EXPECT_NEAR(fluxParams.values_[i], params[i], 1e-5 * std::max(1.0, std::abs(params[i]))) << "parameter " << i;
    // The boxes typed back: the window shows the view's box again, so the
    // next pick maps its clicks as this one did.
    resetBoxes(initial);
    EXPECT_EQ(dynamic_cast<plenar::InputWin2d&>(window()).get_range(), boxOf(z.viewWorkArea));
    if (picksParams) {
      std::copy(initialParams.begin(), initialParams.end(), fluxParams.values_.begin());
      fluxParams.notify();
    }
    out.take();
  }
  Parser::parse_line("Reset Listener", true, false);
  ResultTable::eraseAll();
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

// "Use Current State" presses the armed listener once at the current state:
// the locus of that state is made and stored, and the input modes are back
// at Mouse and Point.
TEST_F(AppClick, UseCurrentStatePressesTheArmedListenerAtTheCurrentState) {
  ResultTable::eraseAll();
  Output out;
  Parser::parse_line("Hugoniot", true, false);
  CurrentStateSpeed<2>::setState(VecMat::makeVector(0.22, 0.33), "test");
  Parser::parse_line("Use Current State", true, false);
  for (int i = 0; i < 500 && Fl::has_idle(idleProc, &zul().hugoniotListener); ++i) Fl::wait(0.01);
  EXPECT_EQ(zul().refState.value_, VecMat::makeVector(0.22, 0.33));
  EXPECT_EQ(tableKeys(), std::vector<std::string>{"Hugoniot at point: 0.22 0.33"});
  EXPECT_EQ(zul().inputMode, InputMode::Mouse);
  EXPECT_EQ(inprocess::processWide<RunObjects>().io.textInputMode.value_, TextInputMode::Point);
  out.take();
  Parser::parse_line("Reset Listener", true, false);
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

// The listener commands that the picks above do not arm: each installs its
// own listener in the state-space window (the parameter picker's line and
// the flux parameters in the parameter window, covered above); "First
// Equilibrium" arms the Hugoniot listener (under its own name, which the
// pick echoes). The model replaces the default
// sec. bif. intersection groups with its own, so theirs are not enrolled.
TEST_F(AppClick, EveryOtherListenerCommandInstallsItsListener) {
  ZUL& z = zul();
  struct Case {
    char const* command;
    InsertableListener* listener;
  } const cases[] = {
      {"Select State", &z.selectStateListener},
      {"Poincare Segment", &z.poincareListener},
      {"Hugoniot Speeds", &z.hugoniotSpeedsListener},
      {"Hugoniot Classification", &z.hugoniotClassificationListener},
      {"Change Point Type", &z.changePointTypeListener},
      {"Unclassified Hugoniot Closest Point", &z.unclassifiedHugoniotClosestPointListener},
      {"Unclassified Hugoniot Curtain", &z.unclassifiedHugoniotCurtainListener},
      {"Hugoniot Closest Point", &z.hugoniotClosestPointListener},
      {"Hugoniot Curtain", &z.hugoniotCurtainListener},
      {"First Equilibrium", &z.hugoniotListener},
      {"Shock Connection Verifier", &z.shockConnectionVerifierListener},
      {"Composite Connection Verifier", &z.compositeConnectionVerifierListener},
      {"Integral Curve Curtain", &z.integralCurveCurtainListener},
      {"Rarefaction Curve Curtain", &z.rarefactionCurveCurtainListener},
      {"Shock Curve Curtain", &z.shockCurveCurtainListener},
      {"Rarefaction Curve Extension Curtain", &z.rarefactionCurveExtensionCurtainListener},
      {"Composite Curve Curtain", &z.compositeCurveCurtainListener},
      {"Rarefaction Curve Extension Classification", &z.rarefactionCurveExtensionClassificationListener},
      {"Rarefaction Curve Extension Correspondence", &z.rarefactionCurveExtensionCorrespondenceListener},
      {"Rarefaction Curve Extension Flow Correspondence", &z.rarefactionCurveExtensionFlowCorrespondenceListener},
      {"Rarefaction Curve Extension Invariant Manifolds Correspondence",
       &z.rarefactionCurveExtensionInvariantManifoldsCorrespondenceListener},
      {"RefState Segment", &z.refStateSegmentListener},
      {"Rarefaction Segment", &z.rarefactionSegmentListener},
      {"Shock Segment", &z.shockSegmentListener},
      {"Wave Curve", &z.waveCurveListener},
      {"Wave Group", &z.waveGroupListener},
      {"Left Wave Curve", &z.leftWaveCurveListener},
      {"Right Wave Curve", &z.rightWaveCurveListener},
      {"Riemann Problem", &z.riemannProblemListener},
      {"RefState Segment Closest Point", &z.refStateSegmentClosestPointListener},
      {"Rarefaction Segment Closest Point", &z.rarefactionSegmentClosestPointListener},
      {"Shock Segment Closest Point", &z.shockSegmentClosestPointListener},
      {"Wave Curve Closest Point", &z.waveCurveClosestPointListener},
      {"Left Wave Curve Closest Point", &z.leftWaveCurveClosestPointListener},
      {"Right Wave Curve Closest Point", &z.rightWaveCurveClosestPointListener},
      {"Wave Curve Flow Correspondence", &z.waveCurveFlowCorrespondenceListener},
      {"Wave Curve Invariant Manifolds Correspondence", &z.waveCurveInvariantManifoldsCorrespondenceListener},
      {"Inflection Closest Point", &z.inflectionClosestPointListener},
      {"Inflection Curtain", &z.inflectionCurtainListener},
      {"Coincidence Closest Point", &z.coincidenceClosestPointListener},
      {"Coincidence Curtain", &z.coincidenceCurtainListener},
      {"BogdanovTakens Closest Point", &z.bogdanovTakensClosestPointListener},
      {"BogdanovTakens Curtain", &z.bogdanovTakensCurtainListener},
      {"Double Sonic Closest Point", &z.doubleSonicClosestPointListener},
      {"Double Sonic Curtain", &z.doubleSonicCurtainListener},
      {"Secondary Bifurcation Closest Point", &z.secondaryBifurcationClosestPointListener},
      {"Secondary Bifurcation Curtain", &z.secondaryBifurcationCurtainListener},
      {"Double Sonic Classification", &z.doubleSonicClassificationListener},
      {"Double Sonic Correspondence", &z.doubleSonicCorrespondenceListener},
      {"Double Sonic Flow Correspondence", &z.doubleSonicFlowCorrespondenceListener},
      {"Double Sonic Invariant Manifolds Correspondence", &z.doubleSonicInvariantManifoldsCorrespondenceListener},
      {"Secondary Bifurcation Classification", &z.secondaryBifurcationClassificationListener},
      {"Secondary Bifurcation Correspondence", &z.secondaryBifurcationCorrespondenceListener},
      {"Secondary Bifurcation Flow Correspondence", &z.secondaryBifurcationFlowCorrespondenceListener},
      {"Secondary Bifurcation Invariant Manifolds Correspondence",
       &z.secondaryBifurcationInvariantManifoldsCorrespondenceListener},
      {"Riemann Sim. Left State", &z.riemannSimLeftStateListener},
      {"Riemann Sim. Right State", &z.riemannSimRightStateListener},
      {"Equilibria", &z.equilibriaListener},
      {"Second Equilibrium", &z.secondEquilibriumListener},
      {"Shock Eigenvectors", &z.shockEigenvectorsListener},
      {"All Eigenvectors", &z.allEigenvectorsListener},
      {"Profile Orbit", &z.profileOrbitListener},
      {"Profile Flow", &z.profileFlowListener},
      {"Shock Invariant Manifolds", &z.shockInvariantManifoldsListener},
      {"All Invariant Manifolds", &z.allInvariantManifoldsListener},
      {"Connected Invariant Manifolds", &z.connectedInvariantManifoldsListener},
      {"Change Point Invariant Manifolds", &z.changePointInvariantManifoldsListener},
      {"Perturbed Invariant Manifolds", &z.perturbedInvariantManifoldsListener},
      {"Transitional Grid", &z.transitionalGridListener},
      {"Add Transitional Point", &z.addTransitionalPointListener},
      {"Remove Transitional Point", &z.removeTransitionalPointListener},
      {"Saddle to Saddle-Node Connection", &z.saddleToSaddleNodeConnectionListener},
      {"SSN Connection Guess", &z.ssnConnectionGuessListener},
      {"Transitional Boundary", &z.transitionalBoundaryListener},
      {"Transitional Correspondence", &z.transitionalCorrespondenceListener},
      {"TransWaveCurve Guess", &z.transWaveCurveGuessListener},
      {"Trans. Wave Curve Conn.", &z.transWaveCurveConnListener},
      {"Transitional Boundary Closest Point", &z.transitionalBoundaryClosestPointListener},
      {"Transitional Boundary Curtain", &z.transitionalBoundaryCurtainListener},
  };
  Output out;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.command);
    Parser::parse_line("Reset Listener", true, false);
    EXPECT_EQ(window().listener_, &z.resetListener);
    Parser::parse_line(c.command, true, false);
    EXPECT_EQ(window().listener_, c.listener);
    EXPECT_EQ(c.listener->name(), c.command);
    // The arming line is the command's own.
    EXPECT_EQ(out.take(), "Reset Listener\n" + std::string(c.command) + "\n");
  }
  for (char const* replaced : {"Left Wave Curve Sec. Bif. Intersection", "Right Wave Curve Sec. Bif. Intersection"})
    EXPECT_FALSE(z.commandFactory.enrolled(replaced)) << replaced;
  Parser::parse_line("Reset Listener", true, false);
  out.take();
}

// After a pick with a closest-point listener the Guess point holds the
// point found on the curve, not the clicked state: the same state that the
// search wrote into the second state, and on the Hugoniot locus it lies on
// the locus of the reference state (the Rankine-Hugoniot condition).
TEST_F(AppClick, AClosestPointPickLeavesThePointFoundInTheGuessPoint) {
  ZUL& z = zul();
  struct Case {
    char const* before;
    char const* command;
    PointListener* listener;
    bool onHugoniotLocus;
  } const cases[] = {
      {"Hugoniot at point: 0.2 0.3\n", "Hugoniot Closest Point", &z.hugoniotClosestPointListener, true},
      {"Unclassified Hugoniot at point: 0.2 0.3\n", "Unclassified Hugoniot Closest Point",
       &z.unclassifiedHugoniotClosestPointListener, true},
      {"Rarefaction Curve at point: 0.2 0.3\n", "Rarefaction Curve Closest Point",
       &z.rarefactionCurveClosestPointListener, false},
      {"Shock Curve at point: 0.2 0.3\n", "Shock Curve Closest Point", &z.shockCurveClosestPointListener, true},
      {"Wave Curve at point: 0.2 0.3\n", "Wave Curve Closest Point", &z.waveCurveClosestPointListener, false},
  };
  RankineHugoniotResidual const residual(z.consLaw, VecMat::makeVector(0.2, 0.3));
  Output out;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.command);
    replay("Erase Table\nCalculation Mode: Model\n" + std::string(c.before));
    z.secondState = VecMat::makeVector(0.0, 0.0);
    out.take();
    Parser::parse_line(c.command, true, false);
    ASSERT_TRUE(pointClick(0.45, 0.6, *c.listener));
    std::vector<double> const clicked = pickEcho(out.take(), c.command, "-at point: ");
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(z.clickPoint, z.secondState);
    EXPECT_GT(std::hypot(z.clickPoint[0] - clicked[0], z.clickPoint[1] - clicked[1]), 1e-3)
        << "the Guess point stayed at the click " << z.clickPoint;
    if (c.onHugoniotLocus) {
      EXPECT_LT(residual(z.clickPoint), 1e-3) << z.clickPoint;
    }
  }
  Parser::parse_line("Reset Listener", true, false);
  ResultTable::eraseAll();
  out.take();
}

// A curtain runs its surface curve's line at the points of the curve found
// once for every scene it is drawn into: with "Add Transitional Point" as
// the surface curve every line adds one sample to the transitional map, so
// the samples added count the scenes. Only "Hugoniot Curtain" and
// "Transitional Boundary Curtain" draw into all the result scenes; every
// other curtain into the state space only.
TEST_F(AppClick, OnlyTheHugoniotAndTransitionalBoundaryCurtainsDrawIntoAllResultScenes) {
  ZUL& z = zul();
  // One transitional boundary line of shocks along s2 = 0.3 to walk.
  z.transMapPointLines.clear();
  z.transMapPointLines.emplace_back();
  for (int i = 0; i <= 8; ++i) {
    TransMapPoint<2> t;
    t.refState_ = VecMat::makeVector(0.15 + 0.04 * i, 0.3);
    t.oppState_ = VecMat::makeVector(0.15 + 0.04 * i, 0.4);
    t.sense_ = Sense::Forward;
    t.isValid_ = true;
    z.transMapPointLines.back().push_back(t);
  }
  std::size_t const allScenes = z.resultSceneList.list().size();
  ASSERT_GT(allScenes, 1u);
  struct Case {
    char const* before;
    char const* command;
    PointListener* listener;
    std::function<std::size_t()> walked;  // the states the curtain walks
    bool allResultScenes;
  } const cases[] = {
      {"Hugoniot at point: 0.2 0.3", "Hugoniot Curtain", &z.hugoniotCurtainListener,
       [&] { return z.hugoniotCurtain.states().size(); }, true},
      {"", "Transitional Boundary Curtain", &z.transitionalBoundaryCurtainListener,
       [&] { return z.transMapCurtain.states().size(); }, true},
      {"Unclassified Hugoniot at point: 0.2 0.3", "Unclassified Hugoniot Curtain",
       &z.unclassifiedHugoniotCurtainListener, [&] { return z.unclassifiedHugoniotCurtain.states().size(); }, false},
      {"Integral Curve at point: 0.2 0.3", "Integral Curve Curtain", &z.integralCurveCurtainListener,
       [&] { return z.integralCurveCurtain.states().size(); }, false},
      {"Rarefaction Curve at point: 0.2 0.3", "Rarefaction Curve Curtain", &z.rarefactionCurveCurtainListener,
       [&] { return z.rarefactionCurveCurtain.states().size(); }, false},
      {"Shock Curve at point: 0.2 0.3", "Shock Curve Curtain", &z.shockCurveCurtainListener,
       [&] { return z.shockCurveCurtain.states().size(); }, false},
      {"Composite Curve at point: 0.2 0.3", "Composite Curve Curtain", &z.compositeCurveCurtainListener,
       [&] { return z.compositeCurveCurtain.states().size(); }, false},
      {"Inflection", "Inflection Curtain", &z.inflectionCurtainListener,
       [&] { return z.inflectionCurtain.states().size(); }, false},
      {"Double Sonic", "Double Sonic Curtain", &z.doubleSonicCurtainListener,
       [&] { return z.doubleSonicCurtain.states().size(); }, false},
      {"Secondary Bifurcation", "Secondary Bifurcation Curtain", &z.secondaryBifurcationCurtainListener,
       [&] { return z.secBifCurtain.states().size(); }, false},
  };
  Output out;
  replay("Calculation Mode: Model\nLeft WorkArea Resol.: 2 33 33\nRight WorkArea Resol.: 2 33 33\n"
         "Curtain Surface Curve: Add Transitional Point\nPoint Frequency: 500\nSave Curtain: 0\n");
  for (auto const& c : cases) {
    SCOPED_TRACE(c.command);
    replay("Erase Table\n" + std::string(c.before) + "\n");
    std::size_t const before = z.transMapPoints.size();
    out.take();
    Parser::parse_line(c.command, true, false);
    ASSERT_TRUE(pointClick(0.3, 0.8, *c.listener));
    std::size_t const walked = c.walked();
    ASSERT_GT(walked, 0u) << "the curtain found no curve";
    // The points 0, k, 2k, ... of the curve found, k = 500.
    std::size_t const lines = (walked + 499) / 500;
    EXPECT_EQ(z.transMapPoints.size() - before, lines * (c.allResultScenes ? allScenes : 1u));
  }
  replay("Curtain Surface Curve: Wave Curve\nPoint Frequency: 50\nLeft WorkArea Resol.: 2 127 127\n"
         "Right WorkArea Resol.: 2 127 127\nReset Listener\nErase Table\n");
  z.transMapPointLines.clear();
  z.transMapPoints.clear();
  out.take();
}

// With "Input Mode" at "Text" or "TextOnce" a listener that takes the input
// mode picks the current state, wherever the click is: the state it writes
// (or both states of a two-click consult) is the current state.
TEST_F(AppClick, TextInputModesPickTheCurrentState) {
  ZUL& z = zul();
  DVec2 const current = VecMat::makeVector(0.23, 0.31);
  Output out;
  for (char const* mode : {"Text", "TextOnce"}) {
    struct Case {
      char const* command;
      InsertableListener* listener;
      std::vector<DVec2*> written;
      bool twoClicks;
    } const cases[] = {
        {"Hugoniot", &z.hugoniotListener, {&z.refState.value_}, false},
        {"Select State", &z.selectStateListener, {&z.selectedState}, false},
        {"Show ConsLaw Error", &z.showConsLawErrorListener, {&z.clickPoint}, false},
        {"Label", &z.labelListener, {&z.labeler.startingPoint_, &z.labeler.endingPoint_}, true},
    };
    for (auto const& c : cases) {
      SCOPED_TRACE(std::string(mode) + ": " + c.command);
      ResultTable::eraseAll();
      Parser::parse_line(c.command, true, false);
      for (DVec2* v : c.written) *v = VecMat::makeVector(0.0, 0.0);
      Parser::parse_line(std::string("Input Mode: ") + mode, true, false);
      CurrentStateSpeed<2>::setState(current, "test");
      if (c.twoClicks) {
        click(0.2, 0.85);
        // The once mode is used up by a pick; the second click is taken
        // in the same mode.
        Parser::parse_line(std::string("Input Mode: ") + mode, true, false);
        CurrentStateSpeed<2>::setState(current, "test");
        click(0.4, 0.7);
      } else {
        ASSERT_TRUE(pointClick(0.3, 0.8, *static_cast<PointListener*>(c.listener)));
      }
      for (DVec2* v : c.written) EXPECT_EQ(*v, current);
      Parser::parse_line("Input Mode: Mouse", true, false);
    }
  }
  Parser::parse_line("Reset Listener", true, false);
  ResultTable::eraseAll();
  out.take();
}

// The wave-curve transition listeners switch "Set System Via Shock Speed" on
// for their make and put it back as it was: a pick on the wave curve leaves
// the setting at either value.
TEST_F(AppClick, TheWaveCurveTransitionListenersRestoreTheShockSpeedFlag) {
  ZUL& z = zul();
  struct Case {
    char const* command;
    InsertableListener* listener;
  } const cases[] = {{"Wave Curve Flow Correspondence", &z.waveCurveFlowCorrespondenceListener},
                     {"Wave Curve Invariant Manifolds Correspondence",
                      &z.waveCurveInvariantManifoldsCorrespondenceListener}};
  Output out;
  replay("Erase Table\nWave Curve at point: 0.2 0.3\n");
  for (auto const& c : cases)
    for (bool const flag : {false, true}) {
      SCOPED_TRACE(std::string(c.command) + (flag ? " on" : " off"));
      Parser::parse_line(std::string("Set System Via Shock Speed: ") + (flag ? "1" : "0"), true, false);
      out.take();
      Parser::parse_line(c.command, true, false);
      EXPECT_EQ(window().listener_, c.listener);
      click(0.3, 0.8);
      Fl::wait(0.05);
      std::string const written = out.take();
      // The pick found a point of the wave curve: its state and speed.
      EXPECT_NE(written.find("\n-at point: "), std::string::npos) << written;
      EXPECT_NE(written.find("\n-at speed: "), std::string::npos) << written;
      EXPECT_EQ(z.setSystemViaShockSpeed.value_, flag);
    }
  Parser::parse_line("Set System Via Shock Speed: 0", true, false);
  Parser::parse_line("Reset Listener", true, false);
  ResultTable::eraseAll();
  out.take();
}

}  // namespace

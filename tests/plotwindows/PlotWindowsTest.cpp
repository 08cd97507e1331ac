// The plot windows of the application object: built in the layout computed
// from the toolkit's sizes, shown by the GUI start, and shown and hidden by
// the area settings, with a "Model" choice that the model cannot serve
// corrected where every subscriber of the setting sees it.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <kestra/CanvasWin.h>
#include <FL/Fl.H>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <plenar/View2d.h>
#include <plenar/View3d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "StreamCapture.h"
#include "plenar/GeomObj.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "app/startGUI.h"
#include "plot/windows/ControlPlotWindows.h"
#include "plot/GUILayout.h"
#include "plot/windows/PlotWindows.h"

namespace {

// A stand-in for a stored picture that counts how often the plot windows map
// it into a window (image) and draw it.
struct DrawCounts {
  int images = 0;
  int draws = 0;
};

class CountingBody : public plenar::ActualGeomObj {
public:
  CountingBody(plenar::Space const& space, std::shared_ptr<DrawCounts> counts)
      : plenar::ActualGeomObj(space), counts_(std::move(counts)) {}
  std::shared_ptr<plenar::ActualGeomObj> image(plenar::Map const& map) const override {
    ++counts_->images;
    return std::make_shared<CountingBody>(map.range(), counts_);
  }
  void draw(plenar::Prims&) const override { ++counts_->draws; }
  void obscure() override {}
  void reveal() override {}
  void print(std::ostream& os) const override { os << "#Counting\n"; }

private:
  std::shared_ptr<DrawCounts> counts_;
};

// A model's hooks that offer a 2-D and a 3-D view of their own.
struct ModelViews : ModelExtra {
  ModelViews(ZUL& zul, IOControl const& io)
      : ModelExtra(zul, io), plane("Model Plane", 2), space("Model Space", 3),
        view2d(plane, plenar::Frame::root(), "Model 2-D", 0, GUILayout::x_State0VsSpeed,
               GUILayout::y_State0VsSpeed, 100, 100),
        view3d(space, plenar::Frame::root(), "Model 3-D", 0, GUILayout::x_WaveManifold, GUILayout::y_WaveManifold,
               100, 100) {}
  std::optional<std::reference_wrapper<plenar::View2d>> modelExtraView2dWindow() override { return view2d; }
  std::optional<std::reference_wrapper<plenar::View3d>> modelExtraView3dWindow() override { return view3d; }
  plenar::Space plane;
  plenar::Space space;
  plenar::View2d view2d;
  plenar::View3d view3d;
};

// The process's run: the layout of a 1500 x 1000 frame with a border of 3,
// rows of 20 and panels of 46, computed the way the program does before the
// application object exists; then the run's objects, a model's views and
// the GUI start.
struct GUIRun {
  GUIRun() : scaling(layout()), zul(setupModel(), io) {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    zul.setupCommands();
    views = std::make_unique<ModelViews>(zul, io);
    startGUI(zul, io);
    Fl::flush();
  }
  ~GUIRun() { views.reset(); }
  GUIRun(GUIRun const&) = delete;
  GUIRun& operator=(GUIRun const&) = delete;

  // Sets the layout; the scaling factor that the program reads then.
  static double layout() {
    using plenar::GUI;
    GUI::windowBehavior(GUI::Fixed);
    GUI::default_frame_width = 1500;
    GUI::default_frame_height = 1000;
    GUI::default_border_thickness = 3;
    GUI::default_height_one_row = 20;
    GUI::default_panel_height = 46;
    EXPECT_TRUE(GUILayout::init());
    EXPECT_EQ(GUI::default_tabswin_width, 747u);
    EXPECT_EQ(GUI::default_tabswin_height, 320u);
    return GUI::scalingFactor();
  }

  double scaling;
  IOControl io;
  ZUL zul;
  std::unique_ptr<ModelViews> views;
};

GUIRun& guiRun() { return inprocess::processWide<GUIRun>(); }

class PlotWindowsOfARun : public testing::Test {
protected:
  static void SetUpTestSuite() { guiRun(); }
  ZUL& zul() { return guiRun().zul; }
  PlotWindows& windows() { return zul().plotWindows; }
  std::string execute(std::string const& name, std::string const& args) {
    StreamCapture out(std::cout);
    zul().commandStore.execute(name, args);
    Fl::flush();
    return out.str();
  }
  static ModelViews& views() { return *guiRun().views; }
  static double scaling() { return guiRun().scaling; }
};

// A window at (x, y) whose canvas is w x h: the window itself is as wide as
// its canvas or its panel's row of widgets, whichever is wider, and the
// panel sits above the canvas.
struct Place {
  unsigned x, y, w, h;
};

void expectPlace(plenar::CanvasWin const& window, Place const& p, char const* name) {
  EXPECT_EQ(window.x(), p.x) << name;
  EXPECT_EQ(window.y(), p.y) << name;
  EXPECT_GE(window.width(), p.w) << name;
  EXPECT_EQ(window.canvasHeight(), p.h) << name;
  EXPECT_EQ(window.height(), window.panelHeight() + p.h) << name;
}

TEST_F(PlotWindowsOfARun, OpenInTheComputedLayoutAndTheStartShowsTheInitialChoices) {
  // The state space and the wave manifolds start at the layout's column
  // (198), or right of the widest small window where its panel is wider.
  unsigned beside = 198;
  for (plenar::CanvasWin const* small :
       std::initializer_list<plenar::CanvasWin const*>{&windows().state0VsSpeedWindow_,
                                                        &windows().state1VsSpeedWindow_, &windows().charPath1Window_,
                                                        &windows().charPath2Window_})
    beside = std::max(beside, small->x() + small->width());
  expectPlace(windows().stateSpaceWindow_, {beside, 323, 603, 603}, "state space");
  EXPECT_EQ(windows().stateSpaceWindow_.width(), 603u);
  expectPlace(windows().leftWaveManifoldWindow_, {beside + 603, 323, 603, 603}, "left wave manifold");
  expectPlace(windows().rightWaveManifoldWindow_, {beside + 603, 323, 603, 603}, "right wave manifold");
  // The small windows take their height from their width (195 / 1.618...).
  expectPlace(windows().state0VsSpeedWindow_, {3, 323, 195, 120}, "state 0 vs. speed");
  expectPlace(windows().state1VsSpeedWindow_, {3, 490, 195, 120}, "state 1 vs. speed");
  expectPlace(windows().charPath1Window_, {3, 657, 195, 120}, "characteristic paths 1");
  expectPlace(windows().charPath2Window_, {3, 824, 195, 120}, "characteristic paths 2");
  // The parameter window has no panel and the parameter domain's aspect in
  // the cell of the second characteristic-path window.
  Domain<2> const& domain = zul().paramDomain;
  ParamWindowSize const size =
      paramWindowSize(195, 167, (domain.upper_[1] - domain.lower_[1]) / (domain.upper_[0] - domain.lower_[0]));
  EXPECT_EQ(windows().paramSpaceWindow_.x(), 3u + unsigned(size.indent));
  EXPECT_EQ(windows().paramSpaceWindow_.y(), 824u);
  EXPECT_EQ(windows().paramSpaceWindow_.width(), size.width);
  EXPECT_EQ(windows().paramSpaceWindow_.height(), size.height);

  for (plenar::Frame const* shown :
       std::initializer_list<plenar::Frame const*>{&windows().stateSpaceWindow_, &windows().rightWaveManifoldWindow_,
                                                   &windows().state0VsSpeedWindow_, &windows().state1VsSpeedWindow_,
                                                   &windows().charPath1Window_, &windows().charPath2Window_})
    EXPECT_TRUE(shown->showing()) << shown->display_label();
  EXPECT_FALSE(windows().leftWaveManifoldWindow_.showing());
  EXPECT_FALSE(windows().paramSpaceWindow_.showing());
  // The small windows were built at half the scaling factor, which is back.
  EXPECT_EQ(plenar::GUI::scalingFactor(), scaling());
  EXPECT_EQ(windows().savedScalingFactor_, scaling());
  EXPECT_EQ(windows().restoredScalingFactor_, std::max(scaling() / 2, 0.36787944117144233));
}

TEST_F(PlotWindowsOfARun, TheLowerLeftAreaShowsTheParameterPlaneOrTheCharacteristicPaths) {
  EXPECT_EQ(execute("LowerLeft Area Plot", "ParamSpace"), "LowerLeft Area Plot: ParamSpace\n");
  EXPECT_TRUE(windows().paramSpaceWindow_.showing());
  EXPECT_FALSE(windows().charPath1Window_.showing());
  EXPECT_FALSE(windows().charPath2Window_.showing());
  EXPECT_EQ(execute("LowerLeft Area Plot", "CharPaths"), "LowerLeft Area Plot: CharPaths\n");
  EXPECT_FALSE(windows().paramSpaceWindow_.showing());
  EXPECT_TRUE(windows().charPath1Window_.showing());
  EXPECT_TRUE(windows().charPath2Window_.showing());
}

TEST_F(PlotWindowsOfARun, TheRightAreaShowsOneWaveManifold) {
  EXPECT_EQ(execute("Right Area Plot", "LeftProjection"), "Right Area Plot: LeftProjection\n");
  EXPECT_TRUE(windows().leftWaveManifoldWindow_.showing());
  EXPECT_FALSE(windows().rightWaveManifoldWindow_.showing());
  EXPECT_EQ(execute("Right Area Plot", "RightProjection"), "Right Area Plot: RightProjection\n");
  EXPECT_FALSE(windows().leftWaveManifoldWindow_.showing());
  EXPECT_TRUE(windows().rightWaveManifoldWindow_.showing());
  // The state-space window is there whatever the areas show.
  EXPECT_TRUE(windows().stateSpaceWindow_.showing());
}

TEST_F(PlotWindowsOfARun, StateSpeedNamesCarryTheSuffixAndEndWithTheSpeed) {
  auto const& law = zul().consLaw;
  std::vector<std::string> expected;
  for (auto const& name : law.varNames()) expected.push_back(name + "_+");
  expected.push_back(law.speedName());
  EXPECT_EQ(windows().stateSpeedVarNames("_+"), expected);
  EXPECT_EQ(windows().stateSpeedVarNames("_-").size(), law.varNames().size() + 1);
  EXPECT_EQ(windows().stateSpeedVarNames("_-").front(), law.varNames().front() + "_-");
}

TEST_F(PlotWindowsOfARun, ParameterWindowKeepsTheParameterDomainsAspect) {
  Domain<2>& domain = zul().paramDomain;
  auto const lower = domain.lower_, upper = domain.upper_;
  struct Case {
    double ux, uy;
    unsigned w, h;
    int indent;
  };
  // The cell is 195 x 167.
  for (Case const c : {Case{2, 1, 195, 97, 0}, Case{1, 2, 83, 167, 56}, Case{1, 1, 167, 167, 14}}) {
    domain.lower_ = VecMat::makeVector(0.0, 0.0);
    domain.upper_ = VecMat::makeVector(c.ux, c.uy);
    EXPECT_TRUE(windows().calculateParamSpaceSizes());
    EXPECT_EQ(windows().paramSpaceWidth_, c.w) << c.ux << ' ' << c.uy;
    EXPECT_EQ(windows().paramSpaceHeight_, c.h) << c.ux << ' ' << c.uy;
    EXPECT_EQ(windows().paramSpaceIndent_, c.indent) << c.ux << ' ' << c.uy;
  }
  domain.lower_ = lower;
  domain.upper_ = upper;
  windows().calculateParamSpaceSizes();
}

TEST_F(PlotWindowsOfARun, AModelChoiceWithoutAModelViewFallsBackAndIsPublishedAgain) {
  // The three-phase model has no views of its own.
  std::string const upper = execute("UpperLeft Area Plot", "Model");
  EXPECT_EQ(upper, "UpperLeft Area Plot: Model\nUpperLeft Area Plot: StatesVsSpeed\n");
  EXPECT_EQ(zul().upperLeftAreaPlot.value_, UpperLeftAreaPlot::StatesVsSpeed);
  EXPECT_EQ(zul().controlPlotWindows.upperLeftChoice(), UpperLeftAreaPlot::StatesVsSpeed);
  EXPECT_TRUE(windows().state0VsSpeedWindow_.showing());
  EXPECT_TRUE(windows().state1VsSpeedWindow_.showing());

  // From the left wave manifold the refused choice goes to the right one.
  execute("Right Area Plot", "LeftProjection");
  std::string const right = execute("Right Area Plot", "Model");
  EXPECT_EQ(right, "Right Area Plot: Model\nRight Area Plot: RightProjection\n");
  EXPECT_EQ(zul().rightAreaPlot.value_, RightAreaPlot::RightProjection);
  EXPECT_EQ(zul().controlPlotWindows.rightChoice(), RightAreaPlot::RightProjection);
  EXPECT_TRUE(windows().rightWaveManifoldWindow_.showing());
  EXPECT_FALSE(windows().leftWaveManifoldWindow_.showing());
}

TEST_F(PlotWindowsOfARun, AModelViewTakesItsAreaAndGivesItBack) {
  // A controller over the same windows and settings, whose model has views;
  // the run's own controller (whose model has none) stands aside.
  zul().controlPlotWindows.unsubscribeAll();
  ControlPlotWindows control(windows(), zul().lowerLeftAreaPlot, zul().upperLeftAreaPlot, zul().rightAreaPlot,
                             views());
  EXPECT_EQ(execute("UpperLeft Area Plot", "Model"), "UpperLeft Area Plot: Model\n");
  EXPECT_EQ(zul().upperLeftAreaPlot.value_, UpperLeftAreaPlot::Model);
  EXPECT_TRUE(views().view2d.showing());
  EXPECT_FALSE(windows().state0VsSpeedWindow_.showing());
  EXPECT_FALSE(windows().state1VsSpeedWindow_.showing());
  execute("UpperLeft Area Plot", "StatesVsSpeed");
  EXPECT_FALSE(views().view2d.showing());
  EXPECT_TRUE(windows().state0VsSpeedWindow_.showing());
  EXPECT_TRUE(windows().state1VsSpeedWindow_.showing());

  EXPECT_EQ(execute("Right Area Plot", "Model"), "Right Area Plot: Model\n");
  EXPECT_TRUE(views().view3d.showing());
  EXPECT_FALSE(windows().rightWaveManifoldWindow_.showing());
  execute("Right Area Plot", "RightProjection");
  EXPECT_FALSE(views().view3d.showing());
  EXPECT_TRUE(windows().rightWaveManifoldWindow_.showing());

  // hideAll hides the state-space window too; showAll brings the choices back.
  control.hideAll();
  EXPECT_FALSE(windows().stateSpaceWindow_.showing());
  EXPECT_FALSE(windows().state0VsSpeedWindow_.showing());
  EXPECT_FALSE(windows().charPath1Window_.showing());
  EXPECT_FALSE(windows().rightWaveManifoldWindow_.showing());
  control.showAll();
  EXPECT_TRUE(windows().stateSpaceWindow_.showing());
  EXPECT_TRUE(windows().state0VsSpeedWindow_.showing());
  EXPECT_TRUE(windows().charPath1Window_.showing());
  EXPECT_TRUE(windows().rightWaveManifoldWindow_.showing());
  zul().controlPlotWindows.subscribe(zul().lowerLeftAreaPlot.notifier_);
  zul().controlPlotWindows.subscribe(zul().upperLeftAreaPlot.notifier_);
  zul().controlPlotWindows.subscribe(zul().rightAreaPlot.notifier_);
}

}  // namespace

namespace {

// With many stored pictures, a speed interval that does not change draws
// nothing, and one that changes draws each picture once in each window whose
// range changed, and not at all in the state-space window, whose range it
// leaves alone.
TEST_F(PlotWindowsOfARun, ARangeChangeDrawsEachPictureOnceWhereTheRangeChanged) {
  constexpr int n = 150;
  struct Placed {
    plenar::SourceScene& scene;
    std::shared_ptr<DrawCounts> counts;
    std::vector<plenar::GeomObj> objects;
  };
  std::vector<Placed> placed;
  for (plenar::SourceScene* scene : {&zul().stateScene, &zul().rightWaveManifoldScene, &zul().stateVsSpeedScene}) {
    Placed p{*scene, std::make_shared<DrawCounts>(), {}};
    for (int i = 0; i < n; ++i) {
      p.objects.emplace_back(std::make_shared<CountingBody>(scene->space(), p.counts));
      scene->add(p.objects.back());
    }
    placed.push_back(std::move(p));
  }
  auto reset = [&placed] {
    for (auto& p : placed) *p.counts = DrawCounts{};
  };
  auto const& values = zul().speedIntervalSetting.notifier_.values_;
  std::vector<double> const speeds(values.begin(), values.end());
  // The journal form: the number of values, then the values.
  auto interval = [](double a, double b) {
    std::ostringstream os;
    os << "2 " << a << ' ' << b;
    return os.str();
  };

  reset();
  execute("Speed Interval", interval(speeds[0], speeds[1]));
  for (auto const& p : placed) {
    EXPECT_EQ(p.counts->images, 0) << p.scene.space().name();
    EXPECT_EQ(p.counts->draws, 0) << p.scene.space().name();
  }

  reset();
  execute("Speed Interval", interval(speeds[0] - 0.5, speeds[1] + 0.5));
  Placed const& state = placed[0];
  Placed const& waveManifold = placed[1];
  Placed const& stateSpeed = placed[2];
  EXPECT_EQ(state.counts->draws, 0);
  EXPECT_EQ(state.counts->images, 0);
  // One wave-manifold window shows its scene, two state-versus-speed
  // windows show theirs.
  EXPECT_EQ(waveManifold.counts->images, n);
  EXPECT_EQ(waveManifold.counts->draws, n);
  EXPECT_EQ(stateSpeed.counts->images, 2 * n);
  EXPECT_EQ(stateSpeed.counts->draws, 2 * n);
  execute("Speed Interval", interval(speeds[0], speeds[1]));
  for (auto& p : placed)
    for (auto const& o : p.objects) p.scene.del_last(o);
}

}  // namespace

namespace {

// The layout that the program computes for a screen of the given size (its
// work area one title bar lower), restored when the object goes.
class ScreenLayout {
public:
  ScreenLayout(unsigned width, unsigned height)
      : width_(plenar::GUI::screen_width), height_(plenar::GUI::screen_height),
        titlebar_(plenar::GUI::default_titlebar_height), row_(plenar::GUI::default_height_one_row),
        behavior_(plenar::GUI::windowBehavior(plenar::GUI::Movable)) {
    plenar::GUI::default_titlebar_height = height / 30;
    plenar::GUI::screen_width = width;
    plenar::GUI::screen_height = height - plenar::GUI::default_titlebar_height;
    plenar::GUI::scalingFactor(plenar::GUI::scalingFactor());
    GUILayout::init();
  }
  ~ScreenLayout() {
    plenar::GUI::screen_width = width_;
    plenar::GUI::screen_height = height_;
    plenar::GUI::default_titlebar_height = titlebar_;
    plenar::GUI::default_height_one_row = row_;
    plenar::GUI::windowBehavior(behavior_);
    plenar::GUI::scalingFactor(plenar::GUI::scalingFactor());
    GUILayout::init();
  }
  ScreenLayout(ScreenLayout const&) = delete;
  ScreenLayout& operator=(ScreenLayout const&) = delete;

private:
  unsigned width_, height_, titlebar_, row_;
  plenar::GUI::WindowBehavior behavior_;
};

struct Box {
  int x, y, w, h;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
};

// Where the window is and how large it is once shown (its panel laid out):
// read from the toolkit, which the test's screen does not constrain.
Box boxOf(plenar::CanvasWin& w) { return {int(w.x()), int(w.y()), int(w.fittedWidth()), w.h()}; }

}  // namespace

// On laptop, full-HD and larger screens the plot windows, built as the
// program builds them, lie inside the frame of the layout and do not
// overlap: the left column, the state space and the wave manifold side by
// side.
// The plot windows take their places when the application object is built,
// and a process builds one: each screen is checked in a process of its own.
void checkPlotWindowsOnScreenAndExit(unsigned width, unsigned height) {
  ScreenLayout const layout(width, height);
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  struct ScreenRun {
    ScreenRun() : zul(setupModel(), io) {}
    IOControl io;
    ZUL zul;
  } run;
  PlotWindows& windows = run.zul.plotWindows;
  int const frameRight = int(plenar::GUI::default_border_thickness + plenar::GUI::default_frame_width);
  int const frameBottom = int(plenar::GUI::default_frame_height + plenar::GUI::default_border_thickness);
  std::vector<std::pair<char const*, plenar::CanvasWin*>> const left{
      {"state 0 vs. speed", &windows.state0VsSpeedWindow_}, {"state 1 vs. speed", &windows.state1VsSpeedWindow_},
      {"characteristic paths 1", &windows.charPath1Window_}, {"characteristic paths 2", &windows.charPath2Window_},
      {"parameter plane", &windows.paramSpaceWindow_}};
  std::vector<std::pair<char const*, plenar::CanvasWin*>> all = left;
  all.push_back({"state space", &windows.stateSpaceWindow_});
  all.push_back({"left wave manifold", &windows.leftWaveManifoldWindow_});
  all.push_back({"right wave manifold", &windows.rightWaveManifoldWindow_});
  // What fails is told on standard error, which the parent shows.
  std::ostringstream failures;
  auto check = [&failures](bool holds, std::string const& what) {
    if (!holds) failures << what << '\n';
  };
  for (auto const& [name, window] : all) {
    Box const b = boxOf(*window);
    std::string const at = std::string(name) + " at x " + std::to_string(b.x) + ", right " +
                           std::to_string(b.right()) + ", bottom " + std::to_string(b.bottom()) + ": ";
    check(b.x >= 0, at + "starts left of the screen");
    check(b.right() <= frameRight, at + "ends right of the frame " + std::to_string(frameRight));
    check(b.bottom() <= frameBottom, at + "ends below the frame " + std::to_string(frameBottom));
  }
  Box const state = boxOf(windows.stateSpaceWindow_);
  for (auto const& [name, window] : left)
    check(boxOf(*window).right() <= state.x, std::string(name) + " overlaps the state space");
  for (plenar::CanvasWin* manifold : {&windows.leftWaveManifoldWindow_, &windows.rightWaveManifoldWindow_})
    check(state.right() <= boxOf(*manifold).x, "the state space overlaps a wave manifold");
  // Shown, the windows take the size read above.
  windows.state0VsSpeedWindow_.show();
  for (int i = 0; i < 10; ++i) Fl::wait(0.01);
  check(windows.state0VsSpeedWindow_.w() == boxOf(windows.state0VsSpeedWindow_).w,
        "state 0 vs. speed is shown at another width");
  windows.state0VsSpeedWindow_.hide();
  std::string const failed = failures.str();
  std::fputs(failed.c_str(), stderr);
  std::exit(failed.empty() ? 0 : 1);
}

TEST(PlotWindowsOnScreens, LieInsideTheScreenSideBySide) {
  struct Screen {
    unsigned width, height;
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (Screen const s : {Screen{1366, 768}, Screen{1920, 1080}, Screen{2560, 1440}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    EXPECT_EXIT(checkPlotWindowsOnScreenAndExit(s.width, s.height), testing::ExitedWithCode(0), "");
  }
}

// The wave-manifold, characteristic-path and parameter-space windows in a
// real (virtual) display: ranges that follow their settings, ranges typed
// into a window that reach the settings, the other windows and the journal
// (and replay to the same ranges), the work-area frame and the parameter
// window's triangle outline.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <kestra/Frame.h>
#include <plenar/Proj3dMap.h>
#include <plenar/SourceScene.h>
#include <plenar/Point.h>

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "StreamCapture.h"
#include "plot/windows/CharPathPlotWindow.h"
#include "plot/ParamSpaceMap.h"
#include "plot/windows/ParamSpacePlotWindow.h"
#include "plot/windows/PhaseSpaceView3d.h"
#include "plot/ThreeDCoordinator.h"
#include "plot/Triangle.h"
#include "plot/WaveManifoldMap.h"
#include "plot/windows/WaveManifoldPlotWindow.h"
#include "plot/WorkAreaController.h"
#include "settings/NotifierInserter.h"

namespace {

AxesLabelsToggles allAxes() {
  AxesLabelsToggles toggles;
  for (std::size_t i = 0; i < 6; ++i) toggles[i] = true;
  return toggles;
}

// Replays journal lines as the settings commands do: each line goes to the
// setting of its name.
void replay(std::string const& journal, std::vector<Notifier<double>*> const& settings) {
  std::istringstream lines(journal);
  for (std::string line; std::getline(lines, line);) {
    std::string const name = line.substr(0, line.find(':'));
    bool found = false;
    for (Notifier<double>* s : settings) {
      if (s->name_ != name) continue;
      std::istringstream values(line.substr(line.find(':') + 1));
      EXPECT_TRUE(s->replay(values)) << line;
      found = true;
    }
    EXPECT_TRUE(found) << "no setting reads back: " << line;
  }
}

// A window that counts the publications it receives.
template <class Window>
struct CountedWindow : Window {
  using Window::Window;
  void receive(Publisher& p) override {
    ++received;
    Window::receive(p);
  }
  int received = 0;
};

// The two intervals of the characteristic paths with their journal writers.
struct Intervals {
  std::array<double, 2> speed{-1.0, 2.0};
  std::array<double, 2> time{0.0, 1.0};
  Notifier<double> speedSetting{"Speed Interval", std::span<double>(speed), {"min", "max"}};
  Notifier<double> timeSetting{"Time Interval", std::span<double>(time), {"min", "max"}};
  NotifierInserter<double> speedJournal{speedSetting};
  NotifierInserter<double> timeJournal{timeSetting};
};

struct CharPaths {
  CharPaths() {
    first.show();
    second.show();
    Fl::flush();
  }
  plenar::Space space{"Characteristic Paths", 2};
  plenar::SourceScene scene1{space}, scene2{space};
  Intervals intervals;
  AxesLabelsToggles toggles = allAxes();
  Notifier<AxesLabelsToggles> axes{"Axes Labels Toggle Group", toggles};
  CountedWindow<CharPathPlotWindow> first{scene1,  "s", "t", intervals.speedSetting, intervals.timeSetting,
                                    axes,    plenar::Frame::root(), 10, 10, 195};
  CountedWindow<CharPathPlotWindow> second{scene2, "s", "t", intervals.speedSetting, intervals.timeSetting,
                                     axes,   plenar::Frame::root(), 10, 200, 195};
};

TEST(Triangle, IsTheClosedRightTriangleOfTheBoxWithItsRightAngleAtTheLowerCorner) {
  plenar::Space const plane("Parameter Space", 2);
  Triangle const unit(plane, {0, 0, 1, 1});
  ASSERT_EQ(unit.n_points(), 4u);
  std::vector<double> const coords(unit.coords().begin(), unit.coords().end());
  EXPECT_EQ(coords, (std::vector<double>{0, 0, 1, 0, 0, 1, 0, 0}));
  Triangle const box(plane, {0.5, -1, 2, 3});
  std::vector<double> const boxCoords(box.coords().begin(), box.coords().end());
  EXPECT_EQ(boxCoords, (std::vector<double>{0.5, -1, 2, -1, 0.5, 3, 0.5, -1}));
}

TEST(CharPathPlotWindow, RangeIsTheSpeedIntervalTimesTheTimeIntervalUnlessItsAxesAreOff) {
  CharPaths w;
  EXPECT_EQ(CharPathPlotWindow::heightOf(195), 120u);
  EXPECT_EQ(w.first.get_range(), (plenar::Bounds2d{-1, 0, 2, 1}));
  EXPECT_TRUE(w.first.axesShown());

  // Axes off: a new speed interval leaves both windows where they were.
  w.toggles[static_cast<std::size_t>(AxesLabelsToggleGroup::CharPaths)] = false;
  w.axes.notify();
  StreamCapture out(std::cout);
  w.intervals.speed = {0.0, 3.0};
  w.intervals.speedSetting.notify();
  for (CharPathPlotWindow* window : {&w.first, &w.second}) {
    EXPECT_FALSE(window->axesShown());
    EXPECT_EQ(window->get_range(), (plenar::Bounds2d{-1, 0, 2, 1}));
  }
  // Axes on again: the windows take the current intervals.
  w.toggles[static_cast<std::size_t>(AxesLabelsToggleGroup::CharPaths)] = true;
  w.axes.notify();
  for (CharPathPlotWindow* window : {&w.first, &w.second}) {
    EXPECT_TRUE(window->axesShown());
    EXPECT_EQ(window->get_range(), (plenar::Bounds2d{0, 0, 3, 1}));
  }
}

TEST(CharPathPlotWindow, TypedRangePublishesSpeedThenTimeAndReplaysToTheSameRanges) {
  CharPaths w;
  int const firstBefore = w.first.received, secondBefore = w.second.received;
  StreamCapture out(std::cout);
  w.second.set_range({0.1, 0.2, 0.9, 3.5});
  std::string const journal = out.str();
  EXPECT_EQ(journal, "Speed Interval: 2 0.1 0.9\nTime Interval: 2 0.2 3.5\n");
  EXPECT_EQ(w.intervals.speed, (std::array<double, 2>{0.1, 0.9}));
  EXPECT_EQ(w.intervals.time, (std::array<double, 2>{0.2, 3.5}));
  // The other window follows both publications; the typing window hears
  // neither.
  EXPECT_EQ(w.first.received - firstBefore, 2);
  EXPECT_EQ(w.second.received, secondBefore);
  EXPECT_EQ(w.first.get_range(), (plenar::Bounds2d{0.1, 0.2, 0.9, 3.5}));
  EXPECT_EQ(w.second.get_range(), (plenar::Bounds2d{0.1, 0.2, 0.9, 3.5}));

  // Replayed into a run that starts from the initial intervals.
  CharPaths again;
  replay(journal, {&again.intervals.speedSetting, &again.intervals.timeSetting});
  EXPECT_EQ(again.intervals.speed, w.intervals.speed);
  EXPECT_EQ(again.intervals.time, w.intervals.time);
  EXPECT_EQ(again.first.get_range(), w.first.get_range());
  EXPECT_EQ(again.second.get_range(), w.second.get_range());
}

// A wave manifold with its work area, the plane work area and the speed
// interval kept consistent by the view coordinator, as in a run.
struct WaveManifold {
  WaveManifold() {
    window.show();
    Fl::flush();
  }
  plenar::Space space{"Left Wave Manifold", 3};
  plenar::SourceScene scene{space};
  Domain<3> domain{VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 2.0), Shape::Triangular};
  WorkArea<3> area{domain};
  WorkAreaController<3> setting{"Left Wave Manifold WorkArea", area, {"u", "v", "s"}};
  Domain<2> planeDomain{VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular};
  WorkArea<2> planeArea{planeDomain};
  WorkAreaController<2> plane{"LeftWorkArea", planeArea, {"u", "v"}};
  Intervals intervals;
  ThreeDCoordinator coordinator{setting.notifier_, plane.notifier_, intervals.speedSetting};
  WaveManifoldMap map{space, setting.notifier_};
  plenar::Proj3dMap projection{space, space, 0, 1, 2, false};
  AxesLabelsToggles toggles = allAxes();
  Notifier<AxesLabelsToggles> axes{"Axes Labels Toggle Group", toggles};
  RightAreaPlot right = RightAreaPlot::LeftProjection;
  Notifier<RightAreaPlot> rightArea{right, ""};
  CountedWindow<WaveManifoldPlotWindow> window{scene,
                                         projection,
                                         map,
                                         {"u_-", "v_-", "s"},
                                         setting.notifier_,
                                         axes,
                                         rightArea,
                                         plenar::Frame::root(),
                                         10,
                                         10,
                                         400};
};

TEST(WaveManifoldPlotWindow, FollowsItsWorkAreaAndKeepsOneFrame) {
  WaveManifold w;
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds3d{0, 0, -1, 1, 1, 2}));
  EXPECT_FALSE(w.window.showBBox_);
  // The axes and the frame of the work area.
  EXPECT_EQ(w.window.axesScene().n_objects(), 2u);
  w.window.clear();
  w.window.clear();
  EXPECT_EQ(w.window.axesScene().n_objects(), 2u);

  // With the axes off the range still follows the box; the frame stays.
  w.toggles[static_cast<std::size_t>(AxesLabelsToggleGroup::WaveManifold)] = false;
  StreamCapture out(std::cout);
  w.area.upper_ = VecMat::makeVector(0.5, 0.5, 1.0);
  w.setting.notifier_.notify();
  EXPECT_FALSE(w.window.axesShown());
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds3d{0, 0, -1, 0.5, 0.5, 1}));
  EXPECT_EQ(w.window.axesScene().n_objects(), 1u);
}

TEST(WaveManifoldPlotWindow, TypedRangeWritesTheWholeBoxAndReplaysToTheSameBoxes) {
  WaveManifold w;
  // Another subscriber of the work area, as the map or a second view.
  struct Listener : Subscriber {
    void receive(Publisher&) override { ++received; }
    int received = 0;
  } other;
  other.subscribe(w.setting.notifier_);
  int const before = w.window.received;

  StreamCapture out(std::cout);
  w.window.set_range({0.1, 0.2, -0.5, 0.6, 0.7, 0.8});
  std::string const journal = out.str();
  EXPECT_EQ(w.area.lower_, VecMat::makeVector(0.1, 0.2, -0.5));
  EXPECT_EQ(w.area.upper_, VecMat::makeVector(0.6, 0.7, 0.8));
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds3d{0.1, 0.2, -0.5, 0.6, 0.7, 0.8}));
  EXPECT_EQ(other.received, 1);
  EXPECT_EQ(w.window.received, before);
  // The coordinator carries the box to the plane work area and the speed
  // interval, out of the journal.
  EXPECT_EQ(w.planeArea.lower_, VecMat::makeVector(0.1, 0.2));
  EXPECT_EQ(w.planeArea.upper_, VecMat::makeVector(0.6, 0.7));
  EXPECT_EQ(w.intervals.speed, (std::array<double, 2>{-0.5, 0.8}));
  EXPECT_EQ(journal, "Left Wave Manifold WorkArea LowerLeft Corner: 3 0.1 0.2 -0.5\n"
                     "Left Wave Manifold WorkArea UpperRight Corner: 3 0.6 0.7 0.8\n");

  // Replayed into a run that starts from the initial boxes.
  WaveManifold again;
  replay(journal, {&again.setting.notifier_.lowerLeft_, &again.setting.notifier_.upperRight_});
  EXPECT_EQ(again.area.lower_, w.area.lower_);
  EXPECT_EQ(again.area.upper_, w.area.upper_);
  EXPECT_EQ(again.area.shape_, w.area.shape_);
  EXPECT_EQ(again.planeArea.lower_, w.planeArea.lower_);
  EXPECT_EQ(again.planeArea.upper_, w.planeArea.upper_);
  EXPECT_EQ(again.intervals.speed, w.intervals.speed);
  EXPECT_EQ(again.window.get_range(), w.window.get_range());
}

struct ParamPlane {
  ParamPlane() {
    window.show();
    Fl::flush();
  }
  plenar::Space space{"Parameter Space", 2};
  plenar::SourceScene scene{space};
  Domain<2> domain{VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular};
  WorkArea<2> area{domain};
  WorkAreaNotifier<2> setting{"Parameter WorkArea", area, {"a", "b"}};
  ParamSpaceMap map{space, setting};
  AxesLabelsToggles toggles = allAxes();
  Notifier<AxesLabelsToggles> axes{"Axes Labels Toggle Group", toggles};
  ParamSpacePlotWindow window{scene, map, {"a", "b"}, setting, axes, plenar::Frame::root(), 10, 10, 195, 167};
};

TEST(ParamSpacePlotWindow, TriangularWorkAreaDrawsTheOutlineInsteadOfTheBoundingBoxAndClearKeepsIt) {
  ParamPlane w;
  EXPECT_FALSE(w.window.showBBox_);
  ASSERT_EQ(w.window.outlineScene().n_objects(), 1u);
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds2d{0, 0, 1, 1}));

  // A point of the parameter scene, then a clear: the point's image goes,
  // the outline's stays (once).
  std::size_t const shown = w.window.n_objects();
  plenar::Point p(w.space);
  p[0] = 0.25;
  p[1] = 0.25;
  w.scene.add(p);
  EXPECT_EQ(w.window.n_objects(), shown + 1);
  w.window.clear();
  EXPECT_EQ(w.window.n_objects(), shown);
  EXPECT_EQ(w.window.outlineScene().n_objects(), 1u);

  // A box inside the triangle is shown as a rectangle: bounding box, no
  // outline.
  w.area.upper_ = VecMat::makeVector(0.4, 0.4);
  w.setting.notify();
  EXPECT_TRUE(w.window.showBBox_);
  EXPECT_EQ(w.window.outlineScene().n_objects(), 0u);
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds2d{0, 0, 0.4, 0.4}));

  // Axes off: the range stays where it was.
  w.toggles[static_cast<std::size_t>(AxesLabelsToggleGroup::ParamSpace)] = false;
  w.area.upper_ = VecMat::makeVector(1.0, 1.0);
  w.setting.notify();
  EXPECT_FALSE(w.window.axesShown());
  EXPECT_FALSE(w.window.showBBox_);
  EXPECT_EQ(w.window.outlineScene().n_objects(), 1u);
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds2d{0, 0, 0.4, 0.4}));

  // Axes on again, then a replayed corner line, which publishes its corner
  // setting alone: the window follows it.
  w.toggles[static_cast<std::size_t>(AxesLabelsToggleGroup::ParamSpace)] = true;
  w.axes.notify();
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds2d{0, 0, 1, 1}));
  std::istringstream line(" 2 0.3 0.3");
  ASSERT_TRUE(w.setting.upperRight_.replay(line));
  EXPECT_EQ(w.window.get_range(), (plenar::Bounds2d{0, 0, 0.3, 0.3}));
  EXPECT_TRUE(w.window.showBBox_);
}

TEST(PhaseSpaceView3d, TakesTheGridsBox) {
  plenar::Space const space("Phase Space", 3);
  Grid<3>::GPoint points, offsets;
  for (std::size_t i = 0; i < 3; ++i) {
    points[i] = 3;
    offsets[i] = 0;
  }
  Grid<3> grid(Domain<3>(VecMat::makeVector(0.0, -1.0, 2.0), VecMat::makeVector(1.0, 1.0, 5.0), Shape::Rectangular),
               points, offsets);
  PhaseSpaceView3d view(space, grid);
  view.show();  // the window takes its bounds when it shows
  EXPECT_EQ(view.bounds(), (plenar::Bounds3d{0, -1, 2, 1, 1, 5}));
}

}  // namespace

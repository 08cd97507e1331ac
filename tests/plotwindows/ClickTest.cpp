// A click in a real (virtual) window: the point listener's deferred
// processing shows the wait cursor, processes the click on the next idle
// call, and then restores the cursor and removes its idle callback, also
// when the processing throws.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <doral/GWin2d.h>
#include <plenar/Plenar.h>
#include <plenar/SourceScene.h>
#include <plenar/View2d.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "DisplayEnvironment.h"
#include "StreamCapture.h"
#include "commands/ListenerCommand.h"
#include "gui/MessagePanel.h"
#include "plot/LinearMap.h"
#include "plot/PointListener.h"
#include "plot/windows/SotomayorListener.h"
#include "plot/windows/StateSpacePlotWindow.h"
#include "plot/StateSpaceMap.h"
#include "plot/windows/StateVsSpeedPlotWindow.h"
#include "plot/WorkAreaController.h"

namespace {

auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment("test_plotwindows_display"));

plenar::Space const stateSpace("State Space", 2);

struct Flaky : Result {
  bool fail = false;
  int makes = 0;
  void make() override {
    ++makes;
    if (fail) throw std::runtime_error("no locus here");
  }
};

struct Window {
  Window() {
    view.show();
    Fl::flush();
  }
  VecMat::FixedMatrix<double, 2, 2> I = [] {
    VecMat::FixedMatrix<double, 2, 2> m;
    m = 0.0;
    m(0, 0) = m(1, 1) = 1.0;
    return m;
  }();
  LinearMap<2> map{stateSpace, I};
  plenar::View2d view{stateSpace, plenar::Frame::root(), "State Space", 0, 10, 10, 300, 300};
  plenar::SourceScene scene{stateSpace};
};

// Runs the event loop until the listener's idle callback is gone (at most a
// few seconds).
bool idleDone(PointListener& listener) {
  for (int i = 0; i < 200 && Fl::has_idle(idleProc, &listener); ++i) Fl::wait(0.01);
  return !Fl::has_idle(idleProc, &listener);
}

TEST(DeferredClick, IsProcessedOnTheSecondIdleCallAndCleansUpEvenWhenItThrows) {
  Window w;
  VecMat::FixedVector<double, 2> point;
  InputMode mode = InputMode::Mouse;
  Flaky result;
  PointListener listener(w.scene, w.map, point, mode, result);
  plenar::connect(static_cast<plenar::GWin2d&>(w.view), listener);
  listener.armedBy("Hugoniot");

  StreamCapture out(std::cout);
  listener.button_proc(0x481, 0.25, 0.5);
  listener.button_proc(0x881, 0.25, 0.5);
  EXPECT_EQ(result.makes, 0);  // deferred
  ASSERT_TRUE(idleDone(listener));
  EXPECT_EQ(result.makes, 1);
  EXPECT_FALSE(listener.isCursorWaiting());
  EXPECT_EQ(out.str(), "-at point: 0.25 0.5\n");

  result.fail = true;
  testing::internal::CaptureStderr();
  listener.button_proc(0x481, 0.5, 0.25);
  listener.button_proc(0x881, 0.5, 0.25);
  ASSERT_TRUE(idleDone(listener));
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ERROR: "), std::string::npos) << err;
  EXPECT_NE(err.find("no locus here"), std::string::npos) << err;
  EXPECT_FALSE(listener.isCursorWaiting());
  EXPECT_EQ(result.makes, 2);
}

TEST(ListenerCommand, ArmsTheChosenListenerInTheViewAndNamesIt) {
  Window w;
  VecMat::FixedVector<double, 2> point;
  InputMode mode = InputMode::Mouse;
  Flaky result;
  PointListener model(w.scene, w.map, point, mode, result);
  PointListener general(w.scene, w.map, point, mode, result);
  CalcMode calcMode = CalcMode::Model;
  ListenerCommand one(w.view, model);
  ListenerCommand two(w.view, model, general, calcMode);

  one.execute("Hugoniot");
  EXPECT_EQ(w.view.listener_, &model);
  EXPECT_EQ(model.gWin_, &static_cast<plenar::GWin2d&>(w.view));
  EXPECT_EQ(model.name(), "Hugoniot");
  calcMode = CalcMode::General;
  two.execute("../Hugoniot/x");
  EXPECT_EQ(w.view.listener_, &general);
  EXPECT_EQ(general.name(), "._Hugoniot_x");
  EXPECT_EQ(model.name(), "Hugoniot");  // kept until armed again

  // Events of the window reach the armed listener: a Shift click does nothing.
  static_cast<plenar::GWin2d&>(w.view).button_proc(0x88e, 0.5, 0.5);
  EXPECT_EQ(result.makes, 0);
}

// Runs the event loop until the panel is hidden (at most a few seconds).
bool hidden(MessagePanel& panel) {
  for (int i = 0; i < 200 && panel.shown(); ++i) Fl::wait(0.01);
  return !panel.shown();
}

TEST(MessagePanel, IsSizedToItsTextAndHidesWhenAButtonIsPressed) {
  for (std::string const text : {"three lines\nthe longest, of forty characters is this\nend",
                                 "three lines\nthe longest, of forty characters is this\nend\n"}) {
    std::vector<std::string> const buttons{"Yes", "No"};
    std::vector<bool> states(1, false);  // one flag: one button
    MessagePanel panel(MessagePanel::Warning, text, buttons, states);
    EXPECT_EQ(panel.message().characters(), 40u);
    EXPECT_EQ(panel.message().lines(), 3u);
    ASSERT_EQ(panel.buttons().size(), 1u);
    EXPECT_EQ(panel.display_label(), "Warning");
    EXPECT_FALSE(panel.shown());
    panel.showMessage();
    Fl::flush();
    EXPECT_TRUE(panel.shown());
    panel.buttons()[0]->do_callback();  // as a press: the action runs from the idle callbacks
    ASSERT_TRUE(hidden(panel));
    EXPECT_TRUE(states[0]);
  }
  EXPECT_EQ(MessagePanel::toName(3), "Information");
  EXPECT_EQ(MessagePanel::toName(4), "");
}

// The hint comes once, at the release that completes the first segment; it
// does not wait for the user, who dismisses it with its button.
TEST(SotomayorListener, ShowsItsHintOnceAfterTheFirstSegment) {
  Window w;
  LineResult<2> line("Sotomayor Line", false);
  SotomayorListener listener(w.scene, w.map, line);
  listener.armedBy("Sotomayor Line");
  StreamCapture out(std::cout);
  listener.button_proc(0x481, 0.1, 0.2);
  listener.button_proc(0x881, 0.1, 0.2);
  EXPECT_FALSE(listener.hintShown());
  listener.button_proc(0x481, 0.5, 0.6);
  listener.button_proc(0x881, 0.5, 0.6);
  EXPECT_EQ(out.str(), "-at points: 0.1 0.2 0.5 0.6\n");
  ASSERT_TRUE(listener.hintShown());
  HintMessage& hint = hintMessage();
  EXPECT_TRUE(hint.shown());
  EXPECT_EQ(hint.display_label(), "Hint");
  EXPECT_EQ(hint.message().lines(), 1u);
  ASSERT_EQ(hint.buttons().size(), 1u);
  EXPECT_EQ(hint.buttons()[0]->labelText(), "Dismiss");
  hint.buttons()[0]->do_callback();
  ASSERT_TRUE(hidden(hint));

  // The next segment shows nothing.
  for (double x : {0.2, 0.3}) {
    listener.button_proc(0x481, x, 0.2);
    listener.button_proc(0x881, x, 0.2);
  }
  Fl::flush();
  EXPECT_FALSE(hint.shown());
}

// A range typed into a state-versus-speed window reaches the other window
// and the journal; the journal lines replayed give the same box.
TEST(StateVsSpeedPlotWindow, TypedRangeIsPublishedAndReplaysToTheSameBox) {
  plenar::Space const stateSpeed("State vs. Speed", 3), comp0("s-u", 2), comp1("s-v", 2);
  plenar::SourceScene scene(stateSpeed);
  Domain<3> domain(VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 1.0), Shape::Rectangular);
  WorkArea<3> area(domain);
  WorkAreaController<3> setting("StateSpeed WorkArea", area, {"u", "v", "s"});
  AxesLabelsToggles toggles;
  for (std::size_t i = 0; i < 6; ++i) toggles[i] = true;
  Notifier<AxesLabelsToggles> axes("Axes Labels Toggle Group", toggles);
  StateVsSpeedPlotWindow w0(scene, stateSpeed, comp0, "s", {"u", "v"}, 0, setting.notifier_, axes,
                            plenar::Frame::root(), 10, 10, 195);
  StateVsSpeedPlotWindow w1(scene, stateSpeed, comp1, "s", {"u", "v"}, 1, setting.notifier_, axes,
                            plenar::Frame::root(), 10, 200, 195);
  EXPECT_EQ(StateVsSpeedPlotWindow::heightOf(195), 120u);
  w0.show();
  w1.show();
  Fl::flush();

  StreamCapture out(std::cout);
  w1.set_range({0.1, 0.2, 0.9, 0.7});
  EXPECT_EQ(domain.lower_, VecMat::makeVector(0.0, 0.2, 0.1));
  EXPECT_EQ(domain.upper_, VecMat::makeVector(1.0, 0.7, 0.9));
  plenar::Bounds2d const r0 = w0.get_range();
  EXPECT_EQ(r0.xmin, 0.1);
  EXPECT_EQ(r0.xmax, 0.9);
  EXPECT_EQ(r0.ymin, 0.0);
  std::string const journal = out.str();
  EXPECT_EQ(journal, "StateSpeed WorkArea LowerLeft Corner: 3 0 0.2 0.1\n"
                     "StateSpeed WorkArea UpperRight Corner: 3 1 0.7 0.9\n");

  // Replayed into a run that starts from the initial box.
  Domain<3> again(VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 1.0), Shape::Rectangular);
  WorkArea<3> againArea(again);
  WorkAreaNotifier<3> replay("StateSpeed WorkArea", againArea, {"u", "v", "s"});
  std::istringstream lines(journal);
  for (std::string l; std::getline(lines, l);) {
    std::istringstream values(l.substr(l.find(':') + 1));
    (l.find("LowerLeft") != std::string::npos ? replay.lowerLeft_ : replay.upperRight_).replay(values);
  }
  EXPECT_EQ(again.lower_, domain.lower_);
  EXPECT_EQ(again.upper_, domain.upper_);
}

// The state-space window keeps its range equal to the view box and its
// frame through a clear; with the axes bit clear only the axes go.
TEST(StateSpacePlotWindow, FollowsTheViewBoxAndKeepsItsFrame) {
  plenar::SourceScene scene(stateSpace);
  Domain<2> domain(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular);
  WorkArea<2> area(domain);
  WorkAreaNotifier<2> view("View", area, {"u", "v"});
  plenar::Space const waveManifold("Right Wave Manifold", 3);
  Domain<3> wm(VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 1.0), Shape::Triangular);
  WorkArea<3> wmArea(wm);
  WorkAreaNotifier<3> right("Right Wave Manifold WorkArea", wmArea, {"u", "v", "s"});
  AxesLabelsToggles toggles;
  for (std::size_t i = 0; i < 6; ++i) toggles[i] = true;
  Notifier<AxesLabelsToggles> axes("Axes Labels Toggle Group", toggles);
  StateSpaceMap map(stateSpace, view);
  StateSpacePlotWindow window(scene, map, {"u", "v"}, view, right, axes, plenar::Frame::root(), 10, 10, 300, 300);
  window.show();
  Fl::flush();
  EXPECT_EQ(window.get_range(), (plenar::Bounds2d{0, 0, 1, 1}));
  std::size_t const withFrame = window.axesScene().n_objects();
  EXPECT_GE(withFrame, 1u);

  toggles[0] = false;
  area.upper_ = VecMat::makeVector(0.5, 0.5);
  view.notify();
  EXPECT_EQ(window.get_range(), (plenar::Bounds2d{0, 0, 0.5, 0.5}));
  EXPECT_FALSE(window.axesShown());
  window.clear();
  EXPECT_EQ(window.axesScene().n_objects(), 1u);  // the frame stays, the hidden axes do not come back
  toggles[0] = true;
  axes.notify();
  window.clear();
  window.clear();
  EXPECT_EQ(window.axesScene().n_objects(), withFrame);  // axes and one frame, however often cleared
}

// The corner lines of a typed or journalled range, replayed, publish their
// corner settings alone; both state-versus-speed windows follow each, and
// keep their ranges while the box is empty between the two lines.
TEST(StateVsSpeedPlotWindow, FollowsATypedCornerOfItsBoxAndSkipsAnEmptyBox) {
  plenar::Space const stateSpeed("State vs. Speed", 3), comp0("s-u", 2), comp1("s-v", 2);
  plenar::SourceScene scene(stateSpeed);
  Domain<3> domain(VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 1.0), Shape::Rectangular);
  WorkArea<3> area(domain);
  WorkAreaNotifier<3> setting("StateSpeed WorkArea", area, {"u", "v", "s"});
  AxesLabelsToggles toggles;
  for (std::size_t i = 0; i < 6; ++i) toggles[i] = true;
  Notifier<AxesLabelsToggles> axes("Axes Labels Toggle Group", toggles);
  StateVsSpeedPlotWindow w0(scene, stateSpeed, comp0, "s", {"u", "v"}, 0, setting, axes, plenar::Frame::root(), 10,
                            10, 195);
  StateVsSpeedPlotWindow w1(scene, stateSpeed, comp1, "s", {"u", "v"}, 1, setting, axes, plenar::Frame::root(), 10,
                            200, 195);
  w0.show();
  w1.show();
  Fl::flush();
  struct Step {
    VecMat::FixedVector<double, 3> corner;
    bool lower;                    // which corner line
    plenar::Bounds2d range0, range1;  // speed against u, speed against v
  } const steps[] = {
      {VecMat::makeVector(0.1, 0.2, -0.5), true, {-0.5, 0.1, 1, 1}, {-0.5, 0.2, 1, 1}},
      {VecMat::makeVector(0.6, 0.7, 0.5), false, {-0.5, 0.1, 0.5, 0.6}, {-0.5, 0.2, 0.5, 0.7}},
      // Beyond the upper corner: empty.
      {VecMat::makeVector(0.8, 0.8, 0.8), true, {-0.5, 0.1, 0.5, 0.6}, {-0.5, 0.2, 0.5, 0.7}},
      {VecMat::makeVector(0.9, 0.9, 0.9), false, {0.8, 0.8, 0.9, 0.9}, {0.8, 0.8, 0.9, 0.9}},
  };
  for (auto const& s : steps) {
    (s.lower ? area.lower_ : area.upper_) = s.corner;
    (s.lower ? setting.lowerLeft_ : setting.upperRight_).notify();
    EXPECT_EQ(w0.get_range(), s.range0) << s.corner;
    EXPECT_EQ(w1.get_range(), s.range1) << s.corner;
  }
}

// A typed corner line publishes its corner setting alone; the window
// follows it, and keeps its range while the two lines of a typed box leave
// the view empty between them.
TEST(StateSpacePlotWindow, FollowsATypedCornerOfTheViewAndSkipsAnEmptyBox) {
  plenar::SourceScene scene(stateSpace);
  Domain<2> domain(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular);
  WorkArea<2> area(domain);
  WorkAreaNotifier<2> view("View", area, {"u", "v"});
  Domain<3> wm(VecMat::makeVector(0.0, 0.0, -1.0), VecMat::makeVector(1.0, 1.0, 1.0), Shape::Triangular);
  WorkArea<3> wmArea(wm);
  WorkAreaNotifier<3> right("Right Wave Manifold WorkArea", wmArea, {"u", "v", "s"});
  AxesLabelsToggles toggles;
  Notifier<AxesLabelsToggles> axes("Axes Labels Toggle Group", toggles);
  StateSpaceMap map(stateSpace, view);
  StateSpacePlotWindow window(scene, map, {"u", "v"}, view, right, axes, plenar::Frame::root(), 10, 10, 300, 300);
  window.show();
  Fl::flush();
  struct Step {
    VecMat::FixedVector<double, 2> corner;
    bool lower;  // which corner line
    plenar::Bounds2d range;
  } const steps[] = {
      {VecMat::makeVector(0.1, 0.2), true, {0.1, 0.2, 1, 1}},
      {VecMat::makeVector(0.5, 0.6), false, {0.1, 0.2, 0.5, 0.6}},
      {VecMat::makeVector(0.7, 0.7), true, {0.1, 0.2, 0.5, 0.6}},  // beyond the upper corner: empty
      {VecMat::makeVector(0.9, 0.8), false, {0.7, 0.7, 0.9, 0.8}},
  };
  for (auto const& s : steps) {
    (s.lower ? area.lower_ : area.upper_) = s.corner;
    (s.lower ? view.lowerLeft_ : view.upperRight_).notify();
    EXPECT_EQ(window.get_range(), s.range) << s.corner;
  }
}

}  // namespace

// The connection and wave-curve-transition listeners over a connection and a
// wave-curve search of the test's own: what a click makes, passes on and
// echoes, also in the animated mode that drives a wave-curve point listener
// in a real (virtual) window.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <doral/GWin2d.h>
#include <plenar/Point.h>
#include <plenar/Scene.h>
#include <plenar/SourceScene.h>
#include <plenar/View2d.h>

#include <memory>
#include <string>

#include "ListenerFixtures.h"
#include "results/CurrentStateSpeed.h"
#include "numerics/conslaw/ShockWave.h"
#include "plot/SSConnectionListener.h"
#include "plot/WaveCurveTransitionListener.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

constexpr unsigned PRESS = 0x481, RELEASE = 0x881, DRAG = 0x1081;

// A point picture of the result's own, so that the tests can count pictures.
plenar::GeomObj pointAt(plenar::Space const& space, V2 const& p) {
  plenar::Point point(space);
  point[0] = p[0];
  point[1] = p[1];
  plenar::Scene scene(space);
  scene.add(point);
  return scene;
}

// A connection from the state variable: the shock's opposite state is the
// state mirrored at the diagonal, its speed the sum of the coordinates.
struct Connection : Result {
  explicit Connection(V2 const& state) : state_(state) {}
  void make() override {
    ++makes;
    from.push_back(state_);
    wave_.oppState_ = VecMat::makeVector(state_[1], state_[0]);
    wave_.shockSpeed_ = state_[0] + state_[1];
  }
  void store(bool keep) override { kept += keep; }
  plenar::GeomObj geomObj(plenar::Space const& space) const override { return pointAt(space, wave_.oppState_); }
  ConnCalcMode calcMode() const { return mode; }
  V2 bisectionMiddlePoint() const { return middle; }
  ShockWave<2> const& shockWave() const { return wave_; }

  V2 const& state_;
  ShockWave<2> wave_;
  ConnCalcMode mode = ConnCalcMode::Calculation;
  V2 middle = VecMat::makeVector(0.4, 0.1);
  std::vector<V2> from;
  int makes = 0, kept = 0;
};

// A wave curve along v = 0.5 for u < 0.5, with the speed 1 + u: the search
// finds the point above or below the guess when there is one.
struct WaveSearch : Result {
  void make() override {
    ++makes;
    if (guess_[0] < 0.5) {
      found_ = VecMat::makeVector(guess_[0], 0.5);
      interp_ = std::make_shared<StateSpeedPoint<2>>(found_, 1.0 + guess_[0]);
    } else {
      interp_.reset();
    }
  }
  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    return interp_ ? pointAt(space, found_) : plenar::GeomObj();
  }
  V2& guess() { return guess_; }
  V2 const& closestPoint() const { return found_; }
  std::shared_ptr<StateSpeedPoint<2>> interpPointPtr() const { return interp_; }

  V2 guess_;
  V2 found_;
  std::shared_ptr<StateSpeedPoint<2>> interp_;
  int makes = 0;
};

// The result of a state and a speed: records whether the speed was given.
struct SpeedRecordingResult : Result {
  void make() override {
    ++makes;
    givenAtMake = flag;
  }
  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    return pointAt(space, VecMat::makeVector(0.0, 0.0));
  }
  bool flag = false;
  bool givenAtMake = false;
  int makes = 0;
};

struct Counted : Result {
  void make() override { ++makes; }
  void store(bool keep) override { kept += keep; }
  int makes = 0, kept = 0;
};

struct ConnectionListener {
  ConnectionListener() {
    CurrentStateSpeed<2>::setState(VecMat::makeVector(0.0, 0.0), "test");
    CurrentStateSpeed<2>::setSpeed(0.0, "test");
    listener.armedBy("Trans. Wave Curve Conn.");
  }
  void click(double x, double y) { ::click(listener, x, y); }
  plenar::SourceScene scene{plane()};
  Identity identity;
  V2 state, waveState;
  double speed = 0.0;
  bool speedGiven = false;
  InputMode mode = InputMode::Mouse;
  TextInputMode textMode = TextInputMode::Point;
  Counted waveCurve;
  PointListener waveCurveListener{scene, identity.map, waveState, mode, waveCurve};
  Connection connection{state};
  SSConnectionListener<Connection> listener{scene, waveCurveListener, connection, state, speed, speedGiven,
                                            textMode, "Wave Curve"};
};

TEST(SSConnectionListener, ClickPassesTheShockOnAndEchoesOnePoint) {
  ConnectionListener c;
  Output out;
  c.click(0.2, 0.3);
  EXPECT_EQ(out.take(), "-at point: 0.2 0.3\n");
  EXPECT_EQ(c.state, VecMat::makeVector(0.2, 0.3));
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, VecMat::makeVector(0.3, 0.2));
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, 0.5);
  EXPECT_EQ(c.connection.makes, 1);
  EXPECT_EQ(c.connection.kept, 1);
  EXPECT_EQ(c.waveCurve.makes, 0);
  EXPECT_EQ(c.scene.n_objects(), 1u);

  // A drag shows temporary connections and the release replaces the last.
  c.listener.button_proc(PRESS, 0.1, 0.1);
  c.listener.drag_proc(DRAG, 0.1, 0.2);
  c.listener.drag_proc(DRAG, 0.1, 0.3);
  EXPECT_EQ(c.scene.n_objects(), 2u);
  EXPECT_EQ(out.take(), "");
  c.listener.button_proc(RELEASE, 0.1, 0.4);
  EXPECT_EQ(c.scene.n_objects(), 2u);
  EXPECT_EQ(out.take(), "-at point: 0.1 0.4\n");
  EXPECT_EQ(c.connection.kept, 2);
}

TEST(SSConnectionListener, TypedSpeedIsGivenAndTheOppositeStateIsEchoed) {
  ConnectionListener c;
  c.mode = InputMode::Text;
  c.textMode = TextInputMode::Speed;
  c.state = VecMat::makeVector(0.6, 0.1);
  CurrentStateSpeed<2>::setSpeed(2.5, "test");
  Output out;
  c.click(0.9, 0.9);  // the position is not used
  EXPECT_EQ(c.speed, 2.5);
  EXPECT_TRUE(c.speedGiven);
  EXPECT_EQ(c.connection.from.back(), VecMat::makeVector(0.6, 0.1));
  EXPECT_EQ(out.take(), "-at point: 0.1 0.6\n");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, 2.5);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, VecMat::makeVector(0.1, 0.6));

  // Text input Point: the current state is the connection's start.
  c.textMode = TextInputMode::Point;
  CurrentStateSpeed<2>::setState(VecMat::makeVector(0.25, 0.5), "test");
  c.click(0.9, 0.9);
  EXPECT_FALSE(c.speedGiven);
  EXPECT_EQ(c.state, VecMat::makeVector(0.25, 0.5));
  EXPECT_EQ(out.take(), "-at point: 0.25 0.5\n");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, 0.75);
}

// Runs the event loop until the listener's idle callback is gone (at most a
// few seconds).
bool listenerIdleDone(PointListener& listener) {
  for (int i = 0; i < 200 && Fl::has_idle(idleProc, &listener); ++i) Fl::wait(0.01);
  return !Fl::has_idle(idleProc, &listener);
}

// The wave-curve listener was never armed: the click passed on to it shows
// the wait cursor in the connection listener's window, and its wave curve
// is not echoed on its own, since the complete line "Wave Curve at point"
// stands for it.
TEST(SSConnectionListener, AnimatedClickDrivesAnUnarmedWaveCurveListener) {
  ConnectionListener c;
  c.connection.mode = ConnCalcMode::AnimCalcul;
  plenar::View2d view{plane(), plenar::Frame::root(), "State Space", 0, 10, 10, 300, 300};
  view.show();
  Fl::flush();
  plenar::connect(static_cast<plenar::GWin2d&>(view), c.listener);
  ASSERT_EQ(c.waveCurveListener.gWin_, nullptr);

  Output out;
  EXPECT_NO_THROW(c.listener.button_proc(PRESS, 0.2, 0.3));
  // At the press the connection follows the bisection's middle point.
  EXPECT_EQ(c.connection.from.back(), VecMat::makeVector(0.4, 0.1));
  ASSERT_TRUE(listenerIdleDone(c.waveCurveListener));
  EXPECT_EQ(c.waveCurve.makes, 1);
  EXPECT_EQ(c.waveCurve.kept, 1);
  EXPECT_EQ(c.waveState, VecMat::makeVector(0.2, 0.3));
  EXPECT_FALSE(c.listener.isCursorWaiting());
  c.listener.button_proc(RELEASE, 0.2, 0.3);
  EXPECT_EQ(out.take(), "-at point: 0.2 0.3\nWave Curve at point: 0.2 0.3\n");
  EXPECT_EQ(c.connection.kept, 1);

  // The next click starts with the arming line again: the complete line
  // came in between.
  c.listener.button_proc(PRESS, 0.1, 0.2);
  ASSERT_TRUE(listenerIdleDone(c.waveCurveListener));
  c.listener.button_proc(RELEASE, 0.1, 0.2);
  EXPECT_EQ(out.take(), "Trans. Wave Curve Conn.\n-at point: 0.1 0.2\nWave Curve at point: 0.1 0.2\n");
  EXPECT_EQ(c.waveCurve.makes, 2);

  // A plain click of the wave-curve listener itself is echoed again.
  c.waveCurveListener.armedBy("Wave Curve");
  c.waveCurveListener.button_proc(PRESS, 0.3, 0.3);
  c.waveCurveListener.button_proc(RELEASE, 0.3, 0.3);
  ASSERT_TRUE(listenerIdleDone(c.waveCurveListener));
  EXPECT_EQ(out.take(), "-at point: 0.3 0.3\n");
}

struct TransitionListener {
  explicit TransitionListener(CommandStringType type = CommandStringType::AtPointSpeed)
      : listener(scene, identity.map, mode, search, result, state, speed, result.flag, type) {
    listener.armedBy("Wave Curve Flow Correspondence");
  }
  void click(double x, double y) { ::click(listener, x, y); }
  plenar::SourceScene scene{plane()};
  Identity identity;
  InputMode mode = InputMode::Mouse;
  WaveSearch search;
  SpeedRecordingResult result;
  V2 state = VecMat::makeVector(0.9, 0.9);
  double speed = 7.0;
  WaveCurveTransitionListener<WaveSearch> listener;
};

TEST(WaveCurveTransitionListener, ReleaseEchoesThePointFoundAndItsSpeedAsTheTypeSays) {
  struct Case {
    CommandStringType type;
    char const* echo;
  } const cases[] = {
      {CommandStringType::AtPointSpeed, "-at point: 0.2 0.5\n-at speed: 1.2\n"},
      {CommandStringType::AtPoint, "-at point: 0.2 0.5\n"},
      {CommandStringType::AtSpeed, "-at speed: 1.2\n"},
      {CommandStringType::AtPoints, ""},
  };
  for (auto const& c : cases) {
    TransitionListener t(c.type);
    Output out;
    t.listener.button_proc(PRESS, 0.2, 0.8);
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(t.search.guess_, VecMat::makeVector(0.2, 0.8));
    EXPECT_EQ(t.state, VecMat::makeVector(0.2, 0.5));
    EXPECT_DOUBLE_EQ(t.speed, 1.2);
    EXPECT_EQ(t.result.makes, 1);
    EXPECT_TRUE(t.result.givenAtMake);
    EXPECT_FALSE(t.result.flag);  // back as it was
    EXPECT_EQ(t.scene.n_objects(), 2u);
    t.listener.button_proc(RELEASE, 0.2, 0.8);
    EXPECT_EQ(out.take(), c.echo) << static_cast<int>(c.type);
    EXPECT_EQ(t.result.makes, 1);  // the release makes nothing
  }
}

TEST(WaveCurveTransitionListener, NoPointFoundMakesAndEchoesNothing) {
  TransitionListener t;
  Output out;
  t.click(0.2, 0.8);
  EXPECT_EQ(out.take(), "-at point: 0.2 0.5\n-at speed: 1.2\n");
  t.click(0.8, 0.8);
  EXPECT_FALSE(t.listener.found());
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(t.result.makes, 1);
  EXPECT_EQ(t.state, VecMat::makeVector(0.2, 0.5));
  EXPECT_DOUBLE_EQ(t.speed, 1.2);
}

// A drag step removes the temporary pictures of the step before, and only
// those: a step whose search found nothing left none, so an older picture
// stays.
TEST(WaveCurveTransitionListener, DragRemovesOnlyThePicturesOfTheStepBefore) {
  TransitionListener t;
  plenar::Point older(plane());
  t.scene.add(older);
  t.listener.button_proc(PRESS, 0.8, 0.8);  // nothing found
  EXPECT_EQ(t.scene.n_objects(), 1u);
  t.listener.drag_proc(DRAG, 0.3, 0.8);  // found: search and result
  EXPECT_EQ(t.scene.n_objects(), 3u);
  t.listener.drag_proc(DRAG, 0.7, 0.8);  // nothing found
  EXPECT_EQ(t.scene.n_objects(), 1u);
  t.listener.drag_proc(DRAG, 0.9, 0.8);
  ASSERT_EQ(t.scene.n_objects(), 1u);
  EXPECT_TRUE(t.scene[0].same_body(older));
  t.listener.drag_proc(DRAG, 0.1, 0.8);
  t.listener.drag_proc(DRAG, 0.2, 0.8);
  EXPECT_EQ(t.scene.n_objects(), 3u);
}

}  // namespace

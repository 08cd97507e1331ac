// Mouse listeners driven by event flags, without a window: the work-area
// listener's checks and publication, the echo lines and their arming line,
// and the names that become file names.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "TestWorkArea.h"
#include "ListenerFixtures.h"
#include "plenar/SourceScene.h"
#include "results/CurrentStateSpeed.h"
#include "plot/ClosestPointListener.h"
#include "plot/ConsultListener.h"
#include "plot/InsertableListener.h"
#include "plot/LinearMap.h"
#include "plot/OutputLines.h"
#include "plot/ParamSelectorListener.h"
#include "plot/PoincareListener.h"
#include "plot/PointListener.h"
#include "plot/SecondPointListener.h"
#include "plot/WorkAreaController.h"
#include "plot/WorkAreaListener.h"
#include "plenar/Point.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierInserterControl.h"
#include "helia/IO.h"
#include "helia/Tee.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

// PRESS and RELEASE go to button_proc and DRAG to drag_proc. The three share the low byte 0x81 and
// differ only in the higher bits.
constexpr unsigned PRESS = 0x481, RELEASE = 0x881, DRAG = 0x1081;

// Counts publications and ignores their content, so a test can tell one notification per accepted
// box from none or several.
struct CallCounter : Subscriber {
  int calls = 0;
  void receive(Publisher&) override { ++calls; }
};

// Members are built in the order of their declarations, and the listener is handed the scene, the
// map, the mode and the controller's notifier. It must therefore stay declared after all of them.
// Moving it up would give it references to objects that do not exist yet.
struct AreaListener {
  explicit AreaListener(Shape shape = Shape::Rectangular)
      : domain(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), shape), area(domain),
        controller("WorkArea", area, {"u", "v"}), scene(plane()),
        listener(scene, identity.map, mode, controller.notifier_) {
    // The recorder hears the same notifier that the listener publishes through, so its count is
    // the number of boxes published.
    recorder.subscribe(controller.notifier_);
    listener.armedBy("Set WorkArea");
  }
  // The leading :: is needed because this member hides the free function of the same name. Without
  // it the three-argument call would not compile.
  void click(double x, double y) { ::click(listener, x, y); }
  Domain<2> domain;
  WorkArea<2> area;
  WorkAreaController<2> controller;
  plenar::SourceScene scene;
  Identity identity;
  // The listener sees later changes of this member, so a test can switch to text input after
  // construction.
  InputMode mode = InputMode::Mouse;
  WorkAreaListener listener;
  CallCounter recorder;
};

TEST(WorkAreaListener, AcceptedBoxIsEchoedOrderedAndPublishedWithoutJournal) {
  AreaListener w;
  Output out;
  w.click(0.8, 0.9);
  // The first corner alone writes nothing. Each take() returns only what was written since the one
  // before.
  EXPECT_EQ(out.take(), "");
  w.click(0.1, 0.2);
  // The clicks came upper corner first, (0.8, 0.9) then (0.1, 0.2), and the echo gives the lower
  // corner first.
  EXPECT_EQ(out.take(), "-at points: 0.1 0.2 0.8 0.9\n");
  EXPECT_EQ(w.recorder.calls, 1);
  EXPECT_EQ(w.domain.lower_[0], 0.1);
  EXPECT_EQ(w.domain.upper_[1], 0.9);
  // An accepted box ends the pair of clicks, so the next click is a first corner again.
  EXPECT_TRUE(w.listener.isStartingPoint());
  // The inserter control is reached through a static call and so outlives this listener. It has to
  // be active once the click returns, or later tests would start in another state.
  EXPECT_TRUE(NotifierInserterControl::isActive());
}

TEST(WorkAreaListener, RefusedBoxEchoesNothingAndKeepsThePreviousBox) {
  struct Case {
    char const* what;
    double x0, y0, x1, y1;
  } const cases[] = {
      {"corner outside", 0.2, 0.2, 1.5, 0.5},
      {"empty", 0.3, 0.3, 0.3, 0.7},
      {"a point", 0.4, 0.4, 0.4, 0.4},
  };
  for (auto const& c : cases) {
    // A new listener for each case keeps the call count and the click state of one refusal out of
    // the next.
    AreaListener w;
    // A box other than the full 0 to 1 domain shows that a refusal keeps the old corners instead
    // of falling back to the whole domain. It is written directly, without a notification, so the
    // expected count of calls stays 0.
    w.domain.lower_ = VecMat::makeVector(0.1, 0.1);
    w.domain.upper_ = VecMat::makeVector(0.9, 0.9);
    Output out;
    testing::internal::CaptureStderr();
    w.click(c.x0, c.y0);
    w.click(c.x1, c.y1);
    // This also ends the capture, which has to happen before the next case because GoogleTest
    // allows one stderr capture at a time.
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.take(), "") << c.what;
    EXPECT_NE(err.find("WARNING: WorkAreaListener::button_proc(): "), std::string::npos) << c.what;
    EXPECT_EQ(w.recorder.calls, 0) << c.what;
    EXPECT_EQ(w.domain.lower_[0], 0.1) << c.what;
    EXPECT_EQ(w.domain.upper_[0], 0.9) << c.what;
    // A refusal drops the first corner as well, and the user starts over with two new clicks.
    EXPECT_TRUE(w.listener.isStartingPoint()) << c.what;
  }
}

TEST(WorkAreaListener, TriangleAcceptsTheBoxWhoseUpperCornerAlonePokesOut) {
  AreaListener w(Shape::Triangular);
  Output out;
  // Corners (1, 0) and (0, 1) have the sum 1 and lie on the slanted side. Only (1, 1), with the
  // sum 2, is outside, and that is allowed.
  w.click(0.0, 0.0);
  w.click(1.0, 1.0);
  EXPECT_EQ(out.take(), "-at points: 0 0 1 1\n");
  EXPECT_EQ(w.domain.shape_, Shape::Triangular);
  // This corner is on the slanted side, but (0.9, 0.5) and (0.5, 0.9) both have the sum 1.4, so
  // three corners of the box are outside and it is refused.
  w.click(0.5, 0.5);
  w.click(0.9, 0.9);  // (0.5, 0.9) is outside too
  EXPECT_EQ(out.take(), "");
}

TEST(WorkAreaListener, TextModeTakesTheCurrentStateAndPublishes) {
  AreaListener w;
  w.mode = InputMode::Text;
  Output out;
  // This object is reached through a static accessor and keeps its value between calls, so the
  // state set here stays until the next assignment.
  CurrentStateSpeed<2>::currentStateSpeed().state_ = VecMat::makeVector(0.2, 0.3);
  // The position is ignored in text mode. If it were used, both corners would be (0.9, 0.9) and
  // the box would be refused as a point.
  w.click(0.9, 0.9);
  CurrentStateSpeed<2>::currentStateSpeed().state_ = VecMat::makeVector(0.6, 0.7);
  w.click(0.9, 0.9);
  EXPECT_EQ(out.take(), "-at points: 0.2 0.3 0.6 0.7\n");
  EXPECT_EQ(w.recorder.calls, 1);
}

TEST(WorkAreaListener, ArmingLineIsWrittenAgainAfterAnyOtherLine) {
  AreaListener w;
  Output out;
  w.click(0.1, 0.1);
  w.click(0.5, 0.5);
  w.click(0.2, 0.2);
  // The upper corner 0.6 lies beyond the 0.5 of the box just set and is still accepted, so a new
  // box is not limited by the current one.
  w.click(0.6, 0.6);
  EXPECT_EQ(out.take(), "-at points: 0.1 0.1 0.5 0.5\n-at points: 0.2 0.2 0.6 0.6\n");
  // A line from elsewhere now separates the last echo from the next. The echo alone would no
  // longer tell which command it belongs to, so the arming line has to come first.
  std::cout << "Flux Params: 3 1 2 3\n";
  w.click(0.3, 0.3);
  w.click(0.7, 0.7);
  EXPECT_EQ(out.take(), "Flux Params: 3 1 2 3\nSet WorkArea\n-at points: 0.3 0.3 0.7 0.7\n");
}

// A result that counts what is asked of it.
struct CountingResult : Result {
  int makes = 0, kept = 0;
  void make() override { ++makes; }
  // A bool adds 0 or 1, so only store(true) is counted.
  void store(bool keep) override { kept += keep; }
};

TEST(PointListener, DragThenReleaseEchoesOnceAndKeepsOnce) {
  plenar::SourceScene scene(plane());
  Identity identity;
  V2 point;
  InputMode mode = InputMode::Mouse;
  CountingResult result;
  PointListener listener(scene, identity.map, point, mode, result);
  listener.armedBy("Hugoniot");
  Output out;
  listener.button_proc(PRESS, 0.1, 0.1);
  listener.drag_proc(DRAG, 0.2, 0.1);
  listener.drag_proc(DRAG, 0.3, 0.2);
  EXPECT_EQ(out.take(), "");
  listener.button_proc(RELEASE, 0.3, 0.25);
  EXPECT_EQ(out.take(), "-at point: 0.3 0.25\n");
  // There were four events, a press, two drags and a release, but three calculations. One more for
  // the press, for instance, would give 4.
  EXPECT_EQ(result.makes, 3);
  EXPECT_EQ(result.kept, 1);
  // The release was at 0.25 and the last drag at 0.2, so the stored point is that of the release.
  EXPECT_EQ(point[1], 0.25);
  // Shift, right button or no button: nothing.
  listener.button_proc(0x48e, 0.5, 0.5);
  listener.button_proc(0x88e, 0.5, 0.5);
  listener.button_proc(0xa01, 0.5, 0.5);
  EXPECT_EQ(result.makes, 3);
  EXPECT_EQ(out.take(), "");
}

// A closest-point search of the test's own: the point of the line v = 0.5
// closest to the state it starts from.
struct LineSearch : Result {
  // Takes a reference and not a copy, so each make() starts from the state as the listener has
  // moved it. The caller's state must outlive the search.
  explicit LineSearch(V2 const& from) : from_(from) {}
  void make() override {
    ++makes;
    found_ = VecMat::makeVector(from_[0], 0.5);
  }
  void store(bool keep) override { kept += keep; }
  // The reference stays valid as long as the search, but what it refers to changes with the next
  // make().
  V2 const& closestPoint() const { return found_; }
  V2 const& from_;
  V2 found_;
  int makes = 0, kept = 0;
};

TEST(ClosestPointListener, LeavesTheStateAtThePointFoundAndEchoesTheClickedState) {
  plenar::SourceScene scene(plane());
  Identity identity;
  V2 point;
  InputMode mode = InputMode::Mouse;
  LineSearch search(point);
  // The same object is passed both as the search that gives the closest point and as the result to
  // make and store.
  ClosestPointListener<LineSearch> listener(scene, identity.map, point, mode, search, search);
  listener.armedBy("Wave Curve Closest Point");
  Output out;
  listener.button_proc(PRESS, 0.1, 0.1);
  listener.drag_proc(DRAG, 0.2, 0.9);
  // The drag puts (0.2, 0.9) into the point, make() finds (0.2, 0.5) on the line, and the listener
  // writes that back over the dragged state.
  EXPECT_EQ(point, VecMat::makeVector(0.2, 0.5));
  EXPECT_EQ(out.take(), "");
  listener.button_proc(RELEASE, 0.3, 0.8);
  EXPECT_EQ(out.take(), "-at point: 0.3 0.8\n");
  EXPECT_EQ(point, VecMat::makeVector(0.3, 0.5));
  // The point itself now holds the closest point, so the clicked state that the echo needs is kept
  // apart.
  EXPECT_EQ(listener.actualPoint(), VecMat::makeVector(0.3, 0.8));
  // The drag and the release each need a search to move the point, which accounts for both calls.
  // The press makes none.
  EXPECT_EQ(search.makes, 2);
  EXPECT_EQ(search.kept, 1);
}

TEST(ParamSelectorListener, MovesItsOwnMarkerAndPublishesOnceAtTheRelease) {
  plenar::SourceScene scene(plane());
  Identity identity;
  std::array<double, 2> values{0.2, 0.3};
  Notifier<double> params("Flux Params", std::span<double>(values), {"a", "b"});
  NotifierInserter<double> journal(params);
  ParamSelectorListener listener(scene, identity.map, identity.map, params);
  // The constructor has already drawn the marker, before any publication.
  ASSERT_EQ(scene.n_objects(), 1u);
  plenar::Point other(plane());
  scene.add(other);  // drawn after the marker

  Output out;
  // Writing to the array changes what the notifier's span shows but tells nobody, so notify() has
  // to follow.
  values = {0.5, 0.6};
  params.notify();  // typed values move the marker
  ASSERT_EQ(scene.n_objects(), 2u);
  // The marker was first and the other object second. The old marker was removed and the new one
  // added at the end, which moves the other object to index 0. Removing simply the last object
  // would have taken the wrong one.
  EXPECT_TRUE(scene[0].same_body(other));  // the other object stays
  EXPECT_EQ(listener.paramPoint()[0], 0.5);
  EXPECT_EQ(out.take(), "Flux Params: 2 0.5 0.6\n");

  listener.button_proc(PRESS, 0.1, 0.1);
  listener.drag_proc(DRAG, 0.15, 0.25);
  EXPECT_EQ(values[1], 0.25);  // followed without a journal line
  EXPECT_EQ(out.take(), "");
  listener.button_proc(RELEASE, 0.7, 0.8);
  // The journal line gives the number of values and then the values. Only the release writes it,
  // although the drag had already changed them.
  EXPECT_EQ(out.take(), "Flux Params: 2 0.7 0.8\n");
  EXPECT_EQ(scene.n_objects(), 2u);
  EXPECT_TRUE(scene[0].same_body(other));
}

TEST(PoincareListener, EchoFollowsItsArmingLineAfterTheSettingsLine) {
  plenar::SourceScene scene(plane());
  Identity identity;
  LineResult<2> line("Poincare", false);
  bool enabled = false;
  Notifier<bool> enabledSetting("Is Poincare Segment Enabled", enabled, false, true);
  NotifierInserter<bool> journal(enabledSetting);
  PoincareListener listener(scene, identity.map, line, enabledSetting);
  listener.armedBy("Poincare");
  Output out;
  listener.button_proc(PRESS, 0.1, 0.2);
  listener.button_proc(RELEASE, 0.1, 0.2);
  // The first click only fixes the starting end, so the setting stays off and nothing is written.
  EXPECT_EQ(out.take(), "");
  EXPECT_FALSE(enabled);
  listener.button_proc(PRESS, 0.5, 0.6);
  listener.button_proc(RELEASE, 0.5, 0.6);
  EXPECT_TRUE(enabled);
  // Enabling the segment writes a settings line after the listener was armed, so the arming line
  // is repeated before the echo. The settings line then appears a second time, after the echo.
  EXPECT_EQ(out.take(),
            "Is Poincare Segment Enabled: 1\nPoincare\n-at points: 0.1 0.2 0.5 0.6\nIs Poincare Segment Enabled: 1\n");
  // A Shift press far from both ends moves the whole segment to be centred there.
  listener.button_proc(0x48e | 0x80, 1.3, 1.4);
  // The segment from (0.1, 0.2) to (0.5, 0.6) has its centre at (0.3, 0.4). Centring it on (1.3,
  // 1.4) adds 1 to each coordinate, which gives (1.1, 1.2) and (1.5, 1.6).
  EXPECT_EQ(line.startingPoint_, VecMat::makeVector(1.1, 1.2));
  EXPECT_NEAR(line.endingPoint_[0], 1.5, 1e-15);
  EXPECT_EQ(scene.n_objects(), 1u);  // the segment replaced its previous picture
}

TEST(SecondPointListener, SecondReleaseMakesKeepsAndEchoesBothStates) {
  plenar::SourceScene scene(plane());
  Identity identity;
  V2 first, second;
  InputMode mode = InputMode::Mouse;
  CountingResult result;
  SecondPointListener listener(scene, identity.map, first, second, mode, result);
  listener.armedBy("Transitional Boundary");
  Output out;
  listener.button_proc(PRESS, 0.1, 0.2);
  listener.button_proc(RELEASE, 0.1, 0.2);
  EXPECT_TRUE(listener.isSecondPoint());
  // With one state there is nothing to calculate yet. Calculations begin with the second point.
  EXPECT_EQ(result.makes, 0);
  listener.button_proc(PRESS, 0.3, 0.4);
  listener.drag_proc(DRAG, 0.35, 0.4);
  listener.button_proc(RELEASE, 0.4, 0.5);
  // The echo pairs the first click with the final release. The dragged position (0.35, 0.4) is not
  // reported.
  EXPECT_EQ(out.take(), "-at points: 0.1 0.2 0.4 0.5\n");
  EXPECT_EQ(result.makes, 2);
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(second, VecMat::makeVector(0.4, 0.5));
  EXPECT_FALSE(listener.isSecondPoint());
}

TEST(ConsultListener, SecondClickPlacesTheTextAndEchoesBothPoints) {
  plenar::SourceScene scene(plane());
  Identity identity;
  InputMode mode = InputMode::Mouse;
  std::string text = "here";
  Labeler label(text);
  ConsultListener listener(scene, identity.map, mode, label);
  listener.armedBy("Label");
  Output out;
  listener.button_proc(PRESS, 0.1, 0.2);
  listener.button_proc(RELEASE, 0.1, 0.2);
  EXPECT_FALSE(listener.isStartingPoint());
  EXPECT_EQ(out.take(), "");
  listener.button_proc(PRESS, 0.6, 0.7);
  listener.button_proc(RELEASE, 0.6, 0.7);
  EXPECT_EQ(out.take(), "-at points: 0.1 0.2 0.6 0.7\n");
  EXPECT_EQ(label.startingPoint_, VecMat::makeVector(0.1, 0.2));
  EXPECT_EQ(label.endingPoint_, VecMat::makeVector(0.6, 0.7));
  EXPECT_TRUE(listener.isStartingPoint());
}

TEST(InsertableListener, NamesNeverLeaveTheirFolder) {
  struct Case {
    char const* given;
    char const* safe;
  } const cases[] = {
      {"Hugoniot", "Hugoniot"},
      {"Wave Curve Flow Correspondence", "Wave Curve Flow Correspondence"},
      {"Riemann Sim. Left State-1", "Riemann Sim. Left State-1"},
      {"../../etc/passwd", "._._etc_passwd"},
      {"a/b", "a_b"},
      {"x...y", "x.y"},
      {"/abs", "_abs"},
  };
  // Each slash becomes an underscore and each run of dots shrinks to one, so "../../etc/passwd"
  // gives "._._etc_passwd", with neither a separator nor a parent folder left. Spaces, hyphens and
  // single dots are kept.
  for (auto const& c : cases) EXPECT_EQ(InsertableListener::safeName(c.given), c.safe) << c.given;
}

// The counter of output lines goes below a copy of standard output that was
// made before it (as a run's I/O control makes one): when the copy goes, the
// counter goes on counting and standard output still reaches its file. (The
// counter is installed on its first use in the process, so this shows the
// fault only where nothing counted before, as in a run of this test alone.)
TEST(OutputLines, OutliveACopyOfStandardOutputMadeBeforeThem) {
  std::ostringstream copy, file;
  auto tee = std::make_unique<Tee>(std::cout, copy);
  // The counter has to be asked for after the copy is made, so that it is installed below it.
  // Moved above the tee, this call would no longer set up the case under test.
  std::uint64_t const before = OutputLines::count();
  IO::redirect_ostream(std::cout, file);
  std::cout << "one\n" << std::flush;
  IO::restore_ostream(std::cout);
  // The copy goes while standard output is restored, and the counter must not depend on it
  // afterwards.
  tee.reset();
  IO::redirect_ostream(std::cout, file);
  std::cout << "two\n" << std::flush;
  IO::restore_ostream(std::cout);
  EXPECT_EQ(file.str(), "one\ntwo\n");
  // The second line was written after the copy was gone, so it reaches only the file.
  EXPECT_EQ(copy.str(), "one\n");
  // Both lines count, the one written through the copy and the one written without it.
  EXPECT_EQ(OutputLines::count(), before + 2);
}

}  // namespace

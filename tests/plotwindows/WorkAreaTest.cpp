// Work areas: the display shape of a box against the initial domain, what a
// change of the whole box and of one corner publishes, and the journal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "TestWorkArea.h"
#include "Points.h"
#include "JSONRecorder.h"
#include "StreamCapture.h"
#include "plot/WorkAreaController.h"
#include "settings/NotifierInserterControl.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;


// Records the publishers that called it.
struct Recorder : Subscriber {
  std::vector<std::string> calls;
  // Ids are kept in call order with repeats, so a test can check the number of calls as well as
  // their sequence.
  void receive(Publisher& p) override { calls.push_back(p.publisherId()); }
};

struct Controlled {
  // Each member is built from the one before it, so the declaration order domain, area, controller
  // has to stay.
  explicit Controlled(Domain<2> const& d) : domain(d), area(domain), controller("WorkArea", area, {"u", "v"}) {}
  Domain<2> domain;
  WorkArea<2> area;
  WorkAreaController<2> controller;
};

TEST(WorkArea, DisplayShapeAgainstTheInitialDomain) {
  // The triangle survives only when the upper right corner of the ordered box is the one corner
  // outside it. For (0, 0)-(1, 1) the corners (1, 0) and (0, 1) lie on the edge; for (0.2,
  // 0.2)-(0.9, 0.9) the corner (0.2, 0.9) sums to 1.1 and is outside too, so the box is shown as a
  // rectangle.
  struct Case {
    Shape initial;
    V2 lower, upper;
    Shape expected;
  } const cases[] = {
      {Shape::Rectangular, v(0, 0), v(1, 1), Shape::Rectangular},
      {Shape::Rectangular, v(0.5, -3), v(7, 0.2), Shape::Rectangular},
      {Shape::Triangular, v(0, 0), v(1, 1), Shape::Triangular},          // (1, 1) alone outside
      {Shape::Triangular, v(0.1, 0.1), v(0.4, 0.4), Shape::Rectangular},  // wholly inside
      {Shape::Triangular, v(0.2, 0.2), v(0.9, 0.9), Shape::Rectangular},  // (0.2, 0.9) outside
      {Shape::Triangular, v(1, 0), v(0, 1), Shape::Triangular},           // judged on the ordered box
  };
  for (auto const& c : cases) {
    // A new work area per case, so no shape carries over from the case before.
    TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), c.initial));
    w.area.lower_ = c.lower;
    w.area.upper_ = c.upper;
    // Writing the corners does not update the shape by itself; the notification does.
    w.notifier.notify();
    EXPECT_EQ(w.domain.shape_, c.expected) << c.lower << " - " << c.upper;
    // The corners stay as written.
    EXPECT_EQ(w.area.lower_[0], c.lower[0]);
    EXPECT_EQ(w.area.upper_[0], c.upper[0]);
  }
}

TEST(WorkArea, WholeBoxChangeWritesBothCornerLinesInOrder) {
  Controlled c(Domain<2>(v(0, 0), v(1, 1), Shape::Rectangular));
  StreamCapture out(std::cout);
  JSONRecorder json;
  // Both corners are set before the single notification, which then writes two lines, lower left
  // first.
  c.area.lower_ = v(0.1, 0.2);
  c.area.upper_ = v(0.8, 0.9);
  c.controller.notifier_.notify();
  EXPECT_EQ(out.str(), "WorkArea LowerLeft Corner: 2 0.1 0.2\nWorkArea UpperRight Corner: 2 0.8 0.9\n");
  // Fatal on a mismatch, because the next line indexes the first entry.
  ASSERT_EQ(json.entries().size(), 2u);
  EXPECT_EQ(json.entries()[0].first, "WorkArea LowerLeft Corner");
}

TEST(WorkArea, PausedChangeWritesNoLineButReachesTheRest) {
  Controlled c(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  Recorder r;
  r.subscribe(c.controller.notifier_);
  StreamCapture out(std::cout);
  JSONRecorder json;
  {
    // The pause lasts until the end of this block. It holds back the text line only: the JSON
    // entries and the subscriber call still arrive.
    NotifierInserterPause const pause;
    // The same corner the box was built with, so the notification goes out without any change of
    // value.
    c.area.upper_ = v(1, 1);
    c.controller.notifier_.notify();
  }
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(json.entries().size(), 2u);
  EXPECT_EQ(r.calls.size(), 1u);
  EXPECT_EQ(c.domain.shape_, Shape::Triangular);
}

TEST(WorkArea, NotifyAllExceptSkipsTheSubscriberAtEveryPublisher) {
  TestWorkArea w;
  Recorder skipped, other;
  for (Recorder* r : {&skipped, &other}) {
    // Subscribed at both corner publishers and at the whole box, so an exception honoured at one
    // of them only would show up in the calls.
    r->subscribe(w.notifier.lowerLeft_);
    r->subscribe(w.notifier.upperRight_);
    r->subscribe(w.notifier);
  }
  w.notifier.notifyAllExcept(skipped);
  EXPECT_TRUE(skipped.calls.empty());
  // Also fixes the order: lower left, upper right, then the box.
  EXPECT_EQ(other.calls, (std::vector<std::string>{"Notifier of WorkArea LowerLeft Corner",
                                                   "Notifier of WorkArea UpperRight Corner",
                                                   "Notifier of WorkArea"}));
}

TEST(WorkArea, ReplayedCornerLinePublishesThatCornerAloneAndUpdatesTheShape) {
  TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  // Shrinks the box into the triangle first, so that the return to a triangular shape below is a
  // visible change.
  w.area.lower_ = v(0.1, 0.1);
  w.area.upper_ = v(0.4, 0.4);
  w.notifier.notify();
  ASSERT_EQ(w.domain.shape_, Shape::Rectangular);
  Recorder lower, upper, whole;
  lower.subscribe(w.notifier.lowerLeft_);
  upper.subscribe(w.notifier.upperRight_);
  whole.subscribe(w.notifier);
  // The part of a journal line after the colon: blank, component count, values.
  std::istringstream line(" 2 0 0");
  EXPECT_TRUE(w.notifier.lowerLeft_.replay(line));
  EXPECT_EQ(lower.calls.size(), 1u);
  EXPECT_TRUE(upper.calls.empty());
  EXPECT_TRUE(whole.calls.empty());
  // The box (0, 0)-(0.4, 0.4) is inside the triangle: still a rectangle.
  EXPECT_EQ(w.domain.shape_, Shape::Rectangular);
  // With the lower corner now at (0, 0), the corner (1, 1) is again the only one outside, so the
  // shape turns triangular though the whole box is never published.
  std::istringstream upperLine(" 2 1 1");
  w.notifier.upperRight_.replay(upperLine);
  EXPECT_EQ(w.domain.shape_, Shape::Triangular);  // the inner coordinator saw it
  EXPECT_EQ(w.notifier.coordinator_.subscriberId(), "WorkAreaCoordinator for Notifier of WorkArea");
}

TEST(WorkArea, CompoundResultPublishesTheBox) {
  TestWorkArea w;
  Recorder r;
  r.subscribe(w.notifier);
  // One make() must reach a subscriber of the whole box exactly once.
  w.notifier.compoundResult_.make();
  EXPECT_EQ(r.calls.size(), 1u);
}

}  // namespace

// The listener of the transitional correspondence: a press looks up the
// picked state (the current state when input is typed), makes the found
// sample's range point the current state, and the release echoes the
// found sample's domain point, the line that replays the pick.
#include <gtest/gtest.h>

#include <list>

#include "ListenerFixtures.h"
#include "plenar/SourceScene.h"
#include "orbits/transitional/TransCorrespListener.h"
#include "results/CurrentStateSpeed.h"

namespace {
using V2 = VecMat::FixedVector<double, 2>;
V2 v2(double a, double b) { return VecMat::makeVector(a, b); }
TransMapPoint<2> sample(V2 const& ref, V2 const& opp) {
  TransMapPoint<2> p;
  p.refState_ = ref;
  p.oppState_ = opp;
  return p;
}
}  // namespace

TEST(TransCorrespListener, PickLooksUpTheNearestSampleAndEchoesIt) {
  std::list<TransMapPoint<2>> points{sample(v2(0.25, 0.25), v2(0.5, 0.75)), sample(v2(0.75, 0.25), v2(0.1, 0.2))};
  std::list<std::list<TransMapPoint<2>>> curves;
  V2 state(0.0);
  TransCorrespViewMode view = TransCorrespViewMode::Complete;
  TransitionalCorrespondence<2> correspondence(points, curves, state, view);
  plenar::SourceScene scene{plane()};
  Identity identity;
  InputMode mode = InputMode::Mouse;
  TransCorrespListener listener(scene, identity.map, correspondence, mode);
  listener.armedBy("Transitional Correspondence");
  Output out;
  click(listener, 0.3, 0.3);
  EXPECT_EQ(out.take(), "-at point: 0.25 0.25\n");
  EXPECT_EQ(state, v2(0.3, 0.3));
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, v2(0.5, 0.75));

  // Typed input: the position of the click is ignored.
  mode = InputMode::Text;
  CurrentStateSpeed<2>::setState(v2(0.7, 0.3), "test");
  click(listener, 0.3, 0.3);
  EXPECT_EQ(out.take(), "-at point: 0.75 0.25\n");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, v2(0.1, 0.2));

  // Another button, or a modifier, does nothing.
  listener.button_proc(0x401, 0.25, 0.25);
  listener.button_proc(0x4c0, 0.25, 0.25);
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, v2(0.1, 0.2));

  // Without samples the range point, and so the current state, is zero.
  points.clear();
  mode = InputMode::Mouse;
  click(listener, 0.3, 0.3);
  EXPECT_EQ(out.take(), "-at point: 0 0\n");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, v2(0, 0));
}

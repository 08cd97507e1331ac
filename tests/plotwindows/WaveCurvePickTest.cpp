// The wave-curve transition listener over the closest point on wave curves:
// a pick echoes the state found on the curve and the speed that the
// component's interpolant gives there, and makes the result with both.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "ListenerFixtures.h"
#include "plenar/SourceScene.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "plot/WaveCurveTransitionListener.h"
#include "riemann/wavecurve/RefStateComponent.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
V2 vec(double a, double b) { return VecMat::makeVector(a, b); }

// The result of the picked state and speed.
struct StateSpeedResult : Result {
  StateSpeedResult(V2 const& state, double const& speed) : state_(state), speed_(speed) {}
  void make() override {
    madeAt = state_;
    madeWith = speed_;
  }
  V2 const& state_;
  double const& speed_;
  V2 madeAt{0.0};
  double madeWith = 0.0;
};

}  // namespace

TEST(WaveCurveTransitionListener, APickOnAWaveCurveEchoesTheStateFoundAndTheInterpolatedSpeed) {
  Grid<2> const grid(Domain<2>(vec(0, 0), vec(1, 1), Shape::Rectangular), VecMat::makeVector(9ul, 9ul),
                     VecMat::makeVector(0ul, 0ul));
  Scales<2> const scales(grid);
  // A shock component along v = 0.5 from u = 0 (speed 1) to u = 0.4 (speed 2).
  V2 const refState = vec(0.0, 0.5);
  auto const parent = std::make_shared<RefStateComponent<2>>(Family::Slow, Sense::Forward);
  auto const shock = std::make_shared<ShockComponent<2>>(refState, Family::Slow, Sense::Forward, parent);
  std::list<ClassPoint<2>> line{ClassPoint<2>(vec(0, 0.5), 1.0), ClassPoint<2>(vec(0.4, 0.5), 2.0)};
  for (auto& p : line) p.viscSignsType_ = ViscSignsType::Slow_Shock;
  shock->make_from(line);
  SearchableContainer<WaveCurveComponent<2>> container;
  container.components_.push_back(shock);
  V2 guess{0.0}, found{0.0};
  WaveCurveClosestPoint<2> search("Wave Curve", scales, container, refState, guess, found);

  plenar::SourceScene scene{plane()};
  Identity identity;
  InputMode mode = InputMode::Mouse;
  V2 state = vec(0.9, 0.9);
  double speed = 7.0;
  bool speedGiven = false;
  StateSpeedResult result(state, speed);
  WaveCurveTransitionListener<WaveCurveClosestPoint<2>> listener(scene, identity.map, mode, search, result, state,
                                                                 speed, speedGiven, CommandStringType::AtPointSpeed);
  listener.armedBy("Wave Curve Flow Correspondence");
  Output out;
  click(listener, 0.1, 0.8);
  EXPECT_EQ(out.take(), "-at point: 0.1 0.5\n-at speed: 1.25\n");
  EXPECT_EQ(result.madeAt, vec(0.1, 0.5));
  EXPECT_DOUBLE_EQ(result.madeWith, 1.25);
  // Beyond the end: the last state with its own speed.
  click(listener, 0.9, 0.2);
  EXPECT_EQ(out.take(), "-at point: 0.4 0.5\n-at speed: 2\n");
  EXPECT_EQ(search.index(), 0u);
  EXPECT_DOUBLE_EQ(search.parameter(), 1.0);
}

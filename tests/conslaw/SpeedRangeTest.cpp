// The speed range of the analytic law (speeds 2u and 2(u + v)) over boxes
// and triangles, the polygon constraint and the objectives.
#include <gtest/gtest.h>

#include <cmath>

#include "TestLaw.h"
#include "numerics/conslaw/SpeedRange.h"
#include "numerics/conslaw/SpeedRangeData.h"

using VecMat::makeVector;
using Vec = VecMat::FixedVector<double, 2>;

TEST(ConvexPolygon, UnitSquare) {
  ConvexPolygon square;
  square.init({makeVector(0.0, 0.0), makeVector(1.0, 0.0), makeVector(1.0, 1.0), makeVector(0.0, 1.0)});
  EXPECT_EQ(square.n_vertices_, 4u);
  EXPECT_NEAR(square.yield(makeVector(0.5, 0.5)), -1.0, 1e-15);
  EXPECT_NEAR(square.start()[0], 0.5, 1e-15);
  EXPECT_NEAR(square.start()[1], 1.0 / 6.0, 1e-15);
  Vec gradient;
  // On the right edge, and outside beyond the top edge.
  EXPECT_NEAR(square.yield(makeVector(1.0, 0.3), gradient), 0.0, 1e-15);
  EXPECT_EQ(gradient, makeVector(2.0, 0.0));
  EXPECT_GT(square.yield(makeVector(0.4, 1.2), gradient), 0.0);
  EXPECT_EQ(gradient, makeVector(0.0, 2.0));
  // A corner ties two edges: the first in edge order gives the gradient.
  square.yield(makeVector(1.0, 1.0), gradient);
  EXPECT_EQ(gradient, makeVector(2.0, 0.0));

  EXPECT_THROW(square.init({makeVector(0.0, 0.0), makeVector(1.0, 0.0)}), std::logic_error);
}

TEST(ConvexPolygon, TriangularDomainGivesItsTriangle) {
  ConstraintData const data(Domain<2>(makeVector(0.0, 0.0), makeVector(3.0, 3.0), Shape::Triangular));
  ASSERT_EQ(data.polygon_.n_vertices_, 3u);
  EXPECT_LT(data.polygon_.yield(makeVector(1.4, 1.4)), 0.0);
  EXPECT_GT(data.polygon_.yield(makeVector(1.6, 1.6)), 0.0);
  // Shrunk by a millionth: the corners themselves lie just outside.
  EXPECT_GT(data.polygon_.yield(makeVector(0.0, 0.0)), 0.0);
  EXPECT_LT(data.polygon_.yield(makeVector(1e-5, 1e-5)), 0.0);
}

TEST(SpeedRangeObjectives, ComplexSpeedsWidenBothWays) {
  // c = -1: at (0.5, 0.5) the speeds are 1.5 -+ i sqrt(3) / 2.
  TestLaw law(-1.0);
  ObjectiveData data(law);
  double const x[2] = {0.5, 0.5};
  double gradient[2] = {0, 0};
  EXPECT_NEAR(speedRangeMinObjective(2, x, gradient, &data), 1.5 - std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(speedRangeMaxObjective(2, x, nullptr, &data), -(1.5 + std::sqrt(3.0) / 2), 1e-12);
  // The gradient of tr(adj(DG) DF) = 4u + 2v.
  EXPECT_NEAR(gradient[0], 4.0, 1e-12);
  EXPECT_NEAR(gradient[1], 2.0, 1e-12);
}

TEST(SpeedRange, BoxAndTriangleAgainstHandComputedBounds) {
  TestLaw law;
  struct Case {
    Vec lo, hi;
    Shape shape;
    double min, max;  // after widening to multiples of the tick step
  };
  Case const cases[] = {
      // Slow speed 2u least at u = 0.1: 0.2; fast 2(u + v) greatest at the
      // upper corner: 3.2. Ticks of 1: [0, 4].
      {makeVector(0.1, 0.2), makeVector(0.9, 0.7), Shape::Rectangular, 0.0, 4.0},
      // The triangle (0.3, 0.1), (1, 0.1), (0.3, 0.8): slow least 0.6 on its
      // left edge, fast greatest 2.2 on the hypotenuse u + v = 1.1. Ticks of
      // 0.5: [0.5, 2.5].
      {makeVector(0.3, 0.1), makeVector(1.0, 0.8), Shape::Triangular, 0.5, 2.5},
      // The unit square: [0, 4]; its triangle: [0, 2].
      {makeVector(0.0, 0.0), makeVector(1.0, 1.0), Shape::Rectangular, 0.0, 4.0},
      {makeVector(0.0, 0.0), makeVector(1.0, 1.0), Shape::Triangular, 0.0, 2.0},
  };
  for (Case const& c : cases) {
    Domain<2> const domain(c.lo, c.hi, c.shape);
    SpeedRange range(law, domain);
    EXPECT_EQ(range.minSpeed(), 0.0);
    EXPECT_EQ(range.maxSpeed(), 1.0);
    range.make();
    EXPECT_NEAR(range.minSpeed(), c.min, 1e-12) << c.lo << " " << c.hi;
    EXPECT_NEAR(range.maxSpeed(), c.max, 1e-12) << c.lo << " " << c.hi;
  }
}

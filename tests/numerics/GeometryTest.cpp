/*
 * Checks the plane geometry helpers: whether a point lies in a triangle, box, polygon or segment,
 * and where segments and lines cross each other or the border of a triangle or rectangle. Crossing
 * points come back through an output argument. The ways to report that nothing was found differ
 * and are part of what is tested: a false return value for two segments, a warning on stderr for a
 * segment and a triangle, and a std::logic_error for a rectangle. Tests that look at warnings
 * start the stderr capture before the call and end it afterwards, since Google Test permits one
 * capture at a time.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "numerics/basics/GeomUtilities.h"
#include "TestVectors.h"

using P = GeomUtilities::Point;
using G = GeomUtilities;

namespace {
void expectNear(P const& a, P const& b) {
  EXPECT_NEAR(a[0], b[0], 1e-12) << a << " vs " << b;
  EXPECT_NEAR(a[1], b[1], 1e-12) << a << " vs " << b;
}
}  // namespace

TEST(GeomUtilities, PointInsideTriangle) {
  P const lo = v2(0, 0), hi = v2(1, 1);
  // The triangle has its right angle at lo, and its hypotenuse is x + y = 1. Points on it count as
  // inside (0.5 + 0.5 = 1), while 0.6 + 0.5 = 1.1 is beyond it.
  EXPECT_TRUE(G::pointInsideTriangle(lo, hi, v2(0.5, 0.5)));
  EXPECT_FALSE(G::pointInsideTriangle(lo, hi, v2(0.6, 0.5)));
  EXPECT_FALSE(G::pointInsideTriangle(lo, hi, v2(-0.1, 0.5)));
  EXPECT_TRUE(G::pointInsideTriangle(lo, hi, v2(0, 0)));
}

TEST(GeomUtilities, InsideWithTolerance) {
  P const lo = v2(0, 0), hi = v2(1, 1);
  // Half the tolerance beyond the right side is still inside. The comparison is strict, so a point
  // at the full tolerance is outside, as the next two checks show for the upper and the lower
  // side.
  EXPECT_TRUE(G::inside(lo, hi, v2(1 + 5e-7, 0.5), 1e-6));
  EXPECT_FALSE(G::inside(lo, hi, v2(1 + 1e-6, 0.5), 1e-6));  // on the widened edge
  EXPECT_FALSE(G::inside(lo, hi, v2(0.5, -1e-6), 1e-6));
}

TEST(GeomUtilities, ShrinkConvexPolygon) {
  std::vector<P> square{v2(0, 0), v2(0, 1), v2(1, 1), v2(1, 0)};
  G::shrinkConvexPolygon(square, 0.5);
  // The points are changed in place. With 0.5 a corner ends halfway to the centre (0.5, 0.5), so
  // (0, 0) goes to (0.25, 0.25).
  expectNear(square[0], v2(0.25, 0.25));
  expectNear(square[2], v2(0.75, 0.75));
  expectNear(square[3], v2(0.75, 0.25));
}

TEST(GeomUtilities, PointInsideConvexPolygon) {
  std::vector<P> const square{v2(0, 0), v2(0, 1), v2(1, 1), v2(1, 0), v2(0, 0)};  // clockwise, closed
  unsigned long edge = 99;
  EXPECT_TRUE(G::pointInsideConvexPolygon(v2(0.5, 0.5), square, edge));
  // The edge index is only written for a point outside; the start value 99 survives a call that
  // returns true.
  EXPECT_EQ(edge, 99u);
  EXPECT_TRUE(G::pointInsideConvexPolygon(v2(1, 0.5), square, edge));  // on an edge
  EXPECT_FALSE(G::pointInsideConvexPolygon(v2(2, 0.5), square, edge));
  // Edge i runs from vertex i to vertex i + 1. Edge 2 joins (1, 1) and (1, 0), the right side,
  // which separates (2, 0.5) from the square. Edge 3 below is the bottom, and it needs the
  // repeated first vertex as its end.
  EXPECT_EQ(edge, 2u);
  EXPECT_FALSE(G::pointInsideConvexPolygon(v2(0.5, -1), square, edge));
  EXPECT_EQ(edge, 3u);
}

TEST(GeomUtilities, IntsegAndUnitTriangle) {
  double x = -7;
  EXPECT_FALSE(G::intseg(0, 1, 1, 2, 0, 1, x));
  // The segment from (0, 1) to (1, 2) never reaches the x axis, so x keeps its old value.
  EXPECT_EQ(x, -7.0);
  EXPECT_TRUE(G::intseg(0, -1, 1, 1, 0, 1, x));
  EXPECT_EQ(x, 0.5);
  EXPECT_FALSE(G::intseg(0, -1, 4, 1, 0, 1, x));
  // From (0, -1) to (4, 1) the axis is met at 2, outside the range 0 to 1. The result is false,
  // yet x is written, so a caller can't take false to mean that x is unchanged.
  EXPECT_EQ(x, 2.0);

  struct Case {
    P from, to, expected;
  };
  Case const cases[] = {
      {v2(0.5, 0.2), v2(0.5, -0.2), v2(0.5, 0)},    // through the bottom edge
      {v2(0.2, 0.5), v2(-0.2, 0.5), v2(0, 0.5)},    // through the left edge
      {v2(0.2, 0.2), v2(0.8, 0.8), v2(0.5, 0.5)},   // through the hypotenuse
      {v2(0.1, 0.1), v2(0.2, 0.2), v2(0.2, 0.2)},   // stays inside: the end point
  };
  for (Case const& c : cases) {
    P r;
    // This form works on the unit triangle and, when no side is crossed, hands back the end point.
    // The form with explicit corners prints a warning in that situation.
    G::segmentTriangleIntersection(c.from, c.to, r);
    expectNear(r, c.expected);
  }
}

TEST(GeomUtilities, SegmentSegmentIntersection) {
  struct Case {
    P p1, p2, q1, q2;
    bool meet;
    P point;
  };
  Case const cases[] = {
      {v2(0, 0), v2(2, 0), v2(1, -1), v2(1, 1), true, v2(1, 0)},
      {v2(0, 0), v2(1, 0), v2(2, -1), v2(2, 1), false, v2(2, 0)},  // the lines cross beyond the first segment
      {v2(0, 0), v2(1, 0), v2(1, 0), v2(1, 1), true, v2(1, 0)},    // at shared end points
      {v2(0, 0), v2(1, 1), v2(1, 0), v2(0, 1), true, v2(0.5, 0.5)},
  };
  for (Case const& c : cases) {
    P out;
    EXPECT_EQ(G::segmentSegmentIntersection(c.p1, c.p2, c.q1, c.q2, out), c.meet) << c.p1 << " " << c.q1;
    // The point is checked for the false case too: if the lines cross beyond a segment, out still
    // receives the crossing of the lines, here (2, 0).
    expectNear(out, c.point);
  }
}

TEST(GeomUtilities, ParallelSegmentsDoNotMeet) {
  // Parallel and collinear segments have no single crossing; out stays.
  struct Case {
    P p1, p2, q1, q2;
  };
  Case const cases[] = {
      {v2(0.2, 0.2), v2(0.8, 0.2), v2(0, 0), v2(1, 0)},  // parallel to an edge
      {v2(0, 0), v2(1, 0), v2(0.5, 0), v2(2, 0)},        // collinear, overlapping
      {v2(0, 0), v2(0, 0), v2(0, 0), v2(1, 1)},          // a point
  };
  for (Case const& c : cases) {
    // A marker far from all the segments, so that any write to out shows up in the exact
    // comparison below.
    P out = v2(-9, -9);
    // Keeps possible solver messages out of the test log. The captured text is dropped, so this
    // test says nothing about warnings.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(G::segmentSegmentIntersection(c.p1, c.p2, c.q1, c.q2, out));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, v2(-9, -9));
  }
}

TEST(GeomUtilities, SegmentParallelToTriangleEdgeCrossesTheRightEdge) {
  // The segment runs parallel to the bottom edge and leaves through the
  // hypotenuse at (0.8, 0.2), not at the corner (0, 0).
  P out;
  testing::internal::CaptureStderr();
  G::segmentTriangleIntersection(v2(0.2, 0.2), v2(1.0, 0.2), v2(0, 0), v2(1, 1), out);
  // The bottom edge is parallel to the segment and has no single crossing with it. Skipping that
  // edge must stay silent, although linesIntersection() warns about parallel lines. The later
  // calls in this test run without a capture, so only their points are checked.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  expectNear(out, v2(0.8, 0.2));
  // Parallel to the left edge, leaving through the hypotenuse.
  G::segmentTriangleIntersection(v2(0.3, 0.1), v2(0.3, 2.0), v2(0, 0), v2(1, 1), out);
  expectNear(out, v2(0.3, 0.7));
  // Along the bottom edge itself: leaves at the corner (1, 0).
  G::segmentTriangleIntersection(v2(0.2, 0), v2(1.5, 0), v2(0, 0), v2(1, 1), out);
  expectNear(out, v2(1, 0));
}

TEST(GeomUtilities, SegmentTriangleWithoutCrossingWarns) {
  P out = v2(5, 5);
  testing::internal::CaptureStderr();
  // Both ends lie inside (coordinate sums 0.2 and 0.4, below 1), so no edge is crossed.
  G::segmentTriangleIntersection(v2(0.1, 0.1), v2(0.2, 0.2), v2(0, 0), v2(1, 1), out);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: GeomUtilities::segmentTriangleIntersection(): no intersection\n");
}

TEST(GeomUtilities, LinesIntersectionReturnsBothParameters) {
  P out;
  auto const [s, t] = G::linesIntersection(v2(0, 0), v2(2, 0), v2(1, -1), v2(1, 3), out);
  // s runs along the first line and t along the second: (0, 0) + 0.5 * (2, 0) and (1, -1) + 0.25 *
  // (0, 4) both give (1, 0).
  EXPECT_DOUBLE_EQ(s, 0.5);
  EXPECT_DOUBLE_EQ(t, 0.25);
  expectNear(out, v2(1, 0));
  // Beyond the segments: the lines still cross.
  auto const st = G::linesIntersection(v2(0, 0), v2(1, 1), v2(3, 0), v2(2, 1), out);
  expectNear(out, v2(1.5, 1.5));
  // A parameter above 1 tells the caller that the crossing lies past the second point of that
  // line.
  EXPECT_DOUBLE_EQ(st.first, 1.5);
  EXPECT_DOUBLE_EQ(st.second, 1.5);
  // Parallel lines: the solve warns, (s, t) = (0, 0) and out = p1.
  testing::internal::CaptureStderr();
  auto const par = G::linesIntersection(v2(1, 1), v2(2, 1), v2(0, 0), v2(1, 0), out);
  // Searches for the message instead of comparing the whole output, so further text on stderr does
  // no harm.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("WARNING: solve(A, b, x): matrix is singular"),
            std::string::npos);
  EXPECT_EQ(par.first, 0.0);
  EXPECT_EQ(par.second, 0.0);
  EXPECT_EQ(out, v2(1, 1));
}

TEST(GeomUtilities, SegmentRectangleIntersection) {
  struct Case {
    P from, to, expected;
  };
  P const lo = v2(0, 0), hi = v2(1, 1);
  // In the oblique and shallow cases the border is reached after a third of the way. For the end
  // (2, 0.75), x grows by 0.5 of 1.5, so y = 0.5 + 0.25 / 3 = 7/12.
  Case const cases[] = {
      {v2(0.5, 0.5), v2(1.5, 0.5), v2(1, 0.5)},     // horizontal, right side
      {v2(0.5, 0.5), v2(-1, 0.5), v2(0, 0.5)},      // horizontal, left side
      {v2(0.5, 0.5), v2(0.5, 2), v2(0.5, 1)},       // vertical, top
      {v2(0.5, 0.5), v2(0.5, -2), v2(0.5, 0)},      // vertical, bottom
      {v2(0.5, 0.5), v2(1, 2), v2(2.0 / 3, 1)},     // oblique, top
      {v2(0.5, 0.5), v2(0, -1), v2(1.0 / 3, 0)},    // oblique, bottom
      {v2(0.5, 0.5), v2(2, 0.75), v2(1, 7.0 / 12)}, // shallow, right side
      {v2(0.5, 0.5), v2(-1, 0.25), v2(0, 5.0 / 12)},// shallow, left side
  };
  for (Case const& c : cases) {
    P out;
    G::segmentRectangleIntersection(c.from, c.to, lo, hi, out);
    expectNear(out, c.expected);
  }
  P out;
  // One horizontal, one vertical and one oblique segment, all clear of the rectangle, so that each
  // direction is shown to throw.
  EXPECT_THROW(G::segmentRectangleIntersection(v2(2, 2), v2(3, 2), lo, hi, out), std::logic_error);
  EXPECT_THROW(G::segmentRectangleIntersection(v2(2, 2), v2(2, 3), lo, hi, out), std::logic_error);
  EXPECT_THROW(G::segmentRectangleIntersection(v2(2, 0), v2(3, 1), lo, hi, out), std::logic_error);
  // EXPECT_THROW only looks at the type, hence a second call for the text. If nothing were thrown
  // here the block would pass unnoticed, but the first check above uses the same arguments.
  try {
    G::segmentRectangleIntersection(v2(2, 2), v2(3, 2), lo, hi, out);
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "intersection not found");
  }
}

TEST(GeomUtilities, LineRectangleIntersection) {
  P const lo = v2(0, 0), hi = v2(2, 1);
  P p1, p2;
  // The numbers are a, b, c of a x + b y + c = 0.
  G::lineRectangleIntersection(1, -1, 0, lo, hi, p1, p2);  // y = x
  expectNear(p1, v2(0, 0));
  expectNear(p2, v2(1, 1));
  // At y = 0 this line has x = 4, beyond the right side at 2. Following it back to x = 2 gives y =
  // 1, so both results fall on the corner (2, 1).
  G::lineRectangleIntersection(1, 2, -4, lo, hi, p1, p2);  // x + 2y = 4: (4, 0) moved to the right side
  expectNear(p1, v2(2, 1));
  expectNear(p2, v2(2, 1));
  G::lineRectangleIntersection(0, 2, -1, lo, hi, p1, p2);  // y = 0.5
  // For a horizontal line the left point comes first; for the vertical one below it is the bottom
  // point.
  expectNear(p1, v2(0, 0.5));
  expectNear(p2, v2(2, 0.5));
  G::lineRectangleIntersection(4, 0, -6, lo, hi, p1, p2);  // x = 1.5
  expectNear(p1, v2(1.5, 0));
  expectNear(p2, v2(1.5, 1));
  EXPECT_THROW(G::lineRectangleIntersection(0, 1, -2, lo, hi, p1, p2), std::logic_error);  // y = 2
  EXPECT_THROW(G::lineRectangleIntersection(1, 0, 1, lo, hi, p1, p2), std::logic_error);   // x = -1
  EXPECT_THROW(G::lineRectangleIntersection(0, 0, 1, lo, hi, p1, p2), std::logic_error);   // no line
  EXPECT_THROW(G::lineRectangleIntersection(1, 1, 5, lo, hi, p1, p2), std::logic_error);   // misses
}

TEST(GeomUtilities, PointInsideSegment) {
  // In these calls the answer depends on the side of the first point (1, 0): third points at 0.5
  // and even at -2, past (0, 0), give true, while 1 itself and 2 give false.
  EXPECT_TRUE(G::pointInsideSegment(v2(1, 0), v2(0, 0), v2(0.5, 0)));
  EXPECT_FALSE(G::pointInsideSegment(v2(1, 0), v2(0, 0), v2(1, 0)));
  EXPECT_FALSE(G::pointInsideSegment(v2(1, 0), v2(0, 0), v2(2, 0)));
  EXPECT_TRUE(G::pointInsideSegment(v2(1, 0), v2(0, 0), v2(-2, 0)));
}

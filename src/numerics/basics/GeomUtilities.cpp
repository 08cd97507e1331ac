/*
 * Computes crossings and containment for lines, segments, triangles, rectangles and convex
 * polygons, without any shared state. Segment and line crossings are set up as 2x2 linear systems
 * whose unknowns are the positions along the two lines; the rectangle routines work from the line
 * equation instead. A miss is reported differently by each group: the rectangle crossings throw,
 * the general triangle crossing warns, and the others return a flag or a fallback point.
 */
#include "numerics/basics/GeomUtilities.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "numerics/basics/LinearAlgebra.h"
#include "helia/ErrorLines.h"

namespace {
// Two segments whose direction vectors span less than this area are
// parallel: they have no single crossing point.
constexpr double PARALLEL_DETERMINANT = 1e-15;
}  // namespace

using VecMat::makeVector;

using Point = GeomUtilities::Point;

namespace {
// Below this a line coefficient counts as zero. lineRectangleIntersection scales its coefficients
// first; segmentRectangleIntersection compares plain coordinate differences.
constexpr double LINE_EPS = 1e-10;

// The 2x2 matrix with the columns c0 and c1.
VecMat::Matrix2 columns(Point const& c0, Point const& c1) {
  // Elements are addressed as (row, column), so M * (s, t) = s * c0 + t * c1.
  VecMat::Matrix2 M;
  M(0, 0) = c0[0];
  M(1, 0) = c0[1];
  M(0, 1) = c1[0];
  M(1, 1) = c1[1];
  return M;
}
}  // namespace

void GeomUtilities::lineRectangleIntersection(double a, double b, double c, Point const& lo, Point const& hi,
                                              Point& p1, Point& p2) {
  auto const fail = [] { throw std::logic_error("lineRectangleIntersection(): no intersection"); };
  // Scaling by the largest coefficient makes the LINE_EPS tests independent of the factor by which
  // the equation was multiplied.
  double const m = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  a /= m;
  b /= m;
  c /= m;
  if (std::fabs(a) > LINE_EPS && std::fabs(b) > LINE_EPS) {
    // The line's point at height y, moved onto the left or right side when
    // it lies beyond them.
    auto const onBorder = [&](double y) {
      Point r = makeVector(-(b * y + c) / a, y);
      if (r[0] < lo[0]) r = makeVector(lo[0], -(a * lo[0] + c) / b);
      else if (r[0] > hi[0]) r = makeVector(hi[0], -(a * hi[0] + c) / b);
      // Only a point moved onto a side can fail here, and then the line misses the rectangle. For
      // x + y - 1 = 0 on (0,0)-(2,2), height 0 gives (1, 0), while height 2 gives x = -1, which is
      // moved to (0, 1).
      if (r[1] < lo[1] || r[1] > hi[1]) fail();
      return r;
    };
    p1 = onBorder(lo[1]);
    p2 = onBorder(hi[1]);
  } else if (std::fabs(b) > LINE_EPS) {
    // A horizontal line. Both points are written before the range test, so they are already
    // changed when it throws; the vertical case below does the same.
    double const y = -c / b;
    p1 = makeVector(lo[0], y);
    p2 = makeVector(hi[0], y);
    if (y < lo[1] || y > hi[1]) fail();
  } else if (std::fabs(a) <= LINE_EPS) {
    fail();
  } else {
    double const x = -c / a;
    p1 = makeVector(x, lo[1]);
    p2 = makeVector(x, hi[1]);
    if (x < lo[0] || x > hi[0]) fail();
  }
}

bool GeomUtilities::intseg(double x1, double y1, double x2, double y2, double lo, double hi, double& x) {
  // An end exactly on the axis gives a product of 0 and goes on to the division. If both ends are
  // on it, x becomes NaN and the range test returns false.
  if (y1 * y2 > 0) return false;
  x = x1 - (x2 - x1) * y1 / (y2 - y1);
  return lo <= x && x <= hi;
}

void GeomUtilities::segmentTriangleIntersection(Point const& p, Point const& q, Point& r) {
  double x = 0.0;
  // The edges are tried in a fixed order and the first hit wins, whatever its distance from p.
  // From (0.2, 0.2) to (1, 0.6) only the slanted edge is hit: x = 0.8, so r = (0.6, 0.4).
  if (intseg(p[0], p[1], q[0], q[1], 0.0, 1.0, x)) {
    r = makeVector(x, 0.0);
  } else if (intseg(p[1], p[0], q[1], q[0], 0.0, 1.0, x)) {
    // The coordinates were swapped in this call, so x holds a height on the edge x = 0.
    r = makeVector(0.0, x);
  } else if (intseg(p[1] - p[0] + 1.0, p[1] + p[0] - 1.0, q[1] - q[0] + 1.0, q[1] + q[0] - 1.0, 0.0, 2.0, x)) {
    // Rotated coordinates u = y - x + 1, v = y + x - 1: the edge x + y = 1 is
    // v = 0, and u runs from 0 to 2 along it.
    r = makeVector(1.0 - x / 2.0, x / 2.0);
  } else {
    r = q;
  }
}

void GeomUtilities::segmentTriangleIntersection(Point const& p, Point const& q, Point const& lo, Point const& hi,
                                                Point& out) {
  Point const A = lo;
  Point const B = makeVector(hi[0], lo[1]);
  Point const C = makeVector(lo[0], hi[1]);
  if (segmentSegmentIntersection(p, q, A, B, out)) return;
  if (segmentSegmentIntersection(p, q, B, C, out)) return;
  if (segmentSegmentIntersection(p, q, C, A, out)) return;
  // Execution continues after the warning; out then holds the crossing of the extended lines for
  // the last edge not parallel to pq.
  ErrorLines::warning("GeomUtilities::segmentTriangleIntersection(): no intersection\n");
}

bool GeomUtilities::pointInsideTriangle(Point const& lo, Point const& hi, Point const& p) {
  // The slanted edge is tested with cross-multiplied terms, which avoids a division but relies on
  // hi exceeding lo in both components.
  return lo[0] <= p[0] && lo[1] <= p[1] && (hi[0] - p[0]) * (hi[1] - lo[1]) >= (p[1] - lo[1]) * (hi[0] - lo[0]);
}

bool GeomUtilities::pointInsideConvexPolygon(Point const& p, std::vector<Point> const& v, unsigned long& edge) {
  // Writing i + 1 < size() keeps an empty list from wrapping around; with fewer than two vertices
  // the result is true. Interior points pass only if the vertices run clockwise.
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    double const cross = (v[i + 1][0] - v[i][0]) * (p[1] - v[i][1]) - (v[i + 1][1] - v[i][1]) * (p[0] - v[i][0]);
    if (cross > 0) {
      edge = i;
      return false;
    }
  }
  return true;
}

bool GeomUtilities::pointInsideSegment(Point const& a, Point const& b, Point const& x) {
  Point const e = a - b;
  // Only the projection of x onto the line counts, and points beyond b pass too. Equal a and b
  // give false.
  return e * e > e * (x - b);
}

void GeomUtilities::segmentRectangleIntersection(Point const& p, Point const& q, Point const& lo, Point const& hi,
                                                 Point& out) {
  auto const fail = [] { throw std::logic_error("intersection not found"); };
  // The line a x + b y + k = 0 through p and q.
  double const a = p[1] - q[1];
  double const b = q[0] - p[0];
  double const k = p[0] * (q[1] - p[1]) - p[1] * (q[0] - p[0]);
  auto const xAt = [&](double y) { return -(b * y + k) / a; };
  auto const yAt = [&](double x) { return -(a * x + k) / b; };
  Point f;
  Point g;
  if (std::fabs(b) > LINE_EPS && std::fabs(a) > LINE_EPS) {
    double const A = xAt(lo[1]);
    double const B = xAt(hi[1]);
    bool const aIn = lo[0] < A && A < hi[0];
    bool const bIn = lo[0] < B && B < hi[0];
    if (aIn || bIn) {
      if (aIn) f = makeVector(A, lo[1]);
      else if (A < lo[0]) f = makeVector(lo[0], yAt(lo[0]));
      else f = makeVector(hi[0], yAt(hi[0]));
      if (bIn) g = makeVector(B, hi[1]);
      else if (B >= lo[0]) g = makeVector(hi[0], yAt(hi[0]));
      else g = makeVector(lo[0], yAt(lo[0]));
    } else {
      // Neither the bottom nor the top edge is crossed strictly between its corners, so the left
      // and right sides remain. The inclusive tests accept a diagonal running from corner to
      // corner.
      double const C = yAt(lo[0]);
      double const D = yAt(hi[0]);
      if ((lo[1] <= C && C <= hi[1]) || (lo[1] <= D && D <= hi[1])) {
        f = makeVector(lo[0], C);
        g = makeVector(hi[0], D);
      } else {
        fail();
      }
    }
  } else if (std::fabs(a) < LINE_EPS) {
    double const y = -k / b;
    // The negated test also catches NaN, so p equal to q ends in the exception. A line running
    // along a side throws as well.
    if (!(lo[1] < y && y < hi[1])) fail();
    f = makeVector(lo[0], y);
    g = makeVector(hi[0], y);
  } else {
    double const x = -k / a;
    if (!(lo[0] < x && x < hi[0])) fail();
    f = makeVector(x, lo[1]);
    g = makeVector(x, hi[1]);
  }
  // Takes f if it lies on q's side of p, otherwise g. With p = (1, 1), q = (3, 1) and the
  // rectangle (0,0)-(2,2), f = (0, 1) lies behind p, so out = (2, 1).
  out = pointInsideSegment(p, q, f) ? f : g;
}

bool GeomUtilities::inside(Point const& lo, Point const& hi, Point const& p, double tol) {
  // The margin is per axis: tol = 0.1 on a width of 2 admits 0.2 more on either side.
  Point const w = tol * (hi - lo);
  return lo[0] - w[0] < p[0] && p[0] < hi[0] + w[0] && lo[1] - w[1] < p[1] && p[1] < hi[1] + w[1];
}

void GeomUtilities::shrinkConvexPolygon(std::vector<Point>& vertices, double d) {
  if (vertices.empty()) return;
  Point c;
  for (Point const& v : vertices) c += v;
  // The centroid is fixed before any vertex moves. A repeated first vertex counts twice in it.
  c /= static_cast<double>(vertices.size());
  for (Point& v : vertices) v -= d * (v - c);
}

bool GeomUtilities::segmentSegmentIntersection(Point const& p1, Point const& p2, Point const& q1, Point const& q2,
                                               Point& out) {
  Point const dp = p2 - p1;
  Point const dq = q2 - q1;
  // Parallel or collinear segments have no single crossing point; without
  // this test the singular solve would leave (s, t) = (0, 0) and report q1,
  // an end point that need not lie on the first segment, as the crossing.
  double const det = dp[0] * dq[1] - dq[0] * dp[1];
  // Written as a negated >= so that a NaN determinant is rejected too.
  if (!(std::fabs(det) >= PARALLEL_DETERMINANT)) return false;
  Point st;
  // Solves s * dp + t * dq = p1 - q1, hence s runs from -1 to 0 on the first segment. For
  // (0,0)-(2,2) and (0,2)-(2,0) this gives s = -0.5, t = 0.5 and out = (1, 1).
  VecMat::solve(columns(dp, dq), p1 - q1, st);
  double const s = st[0];
  double const t = st[1];
  // The point on the first segment is p1 + (-s) dp.
  VecMat::linePoint(dq, q1, out, t);
  return -1.0 <= s && s <= 0.0 && 0.0 <= t && t <= 1.0;
}

std::pair<double, double> GeomUtilities::linesIntersection(Point const& p1, Point const& p2, Point const& q1,
                                                           Point const& q2, Point& out) {
  Point st;
  // The second column is q1 - q2, so here both parameters count forwards from p1 and q1, unlike in
  // segmentSegmentIntersection. Neither is limited to [0, 1]; the caller can tell from them
  // whether the crossing lies within the segments.
  VecMat::solve(columns(p2 - p1, q1 - q2), q1 - p1, st);
  VecMat::linePoint(p2 - p1, p1, out, st[0]);
  return {st[0], st[1]};
}

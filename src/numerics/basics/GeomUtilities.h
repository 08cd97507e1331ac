#pragma once
// Plane geometry on points (x, y) = (component 0, component 1): intersections
// of lines, segments, triangles and rectangles, containment tests and the
// shrinking of a convex polygon. A rectangle is given by its lower corner lo
// and upper corner hi; "the triangle of lo and hi" is the right triangle with
// the vertices lo, (hi.x, lo.y) and (lo.x, hi.y).
#include <utility>
#include <vector>

#include "numerics/basics/FixedVector.h"

class GeomUtilities {
public:
  using Point = VecMat::FixedVector<double, 2>;

  // The two points where the line a x + b y + c = 0 meets the rectangle's
  // border. Throws std::logic_error "lineRectangleIntersection(): no
  // intersection" when it misses the rectangle.
  static void lineRectangleIntersection(double a, double b, double c, Point const& lo, Point const& hi, Point& p1,
                                        Point& p2);

  // Whether the segment (x1, y1)-(x2, y2) crosses y = 0 at an x in [lo, hi];
  // x receives the crossing (untouched when both ends lie strictly on one side).
  static bool intseg(double x1, double y1, double x2, double y2, double lo, double hi, double& x);

  // Where the segment from p to q leaves the unit triangle (0,0), (1,0),
  // (0,1); q itself when no edge is crossed.
  static void segmentTriangleIntersection(Point const& p, Point const& q, Point& r);

  // Where the segment from p to q crosses an edge of the triangle of lo and
  // hi (edges lo->B, B->C, C->lo in this order). Warns when there is none.
  static void segmentTriangleIntersection(Point const& p, Point const& q, Point const& lo, Point const& hi,
                                          Point& out);

  // p in the triangle of lo and hi, border included, no tolerance.
  static bool pointInsideTriangle(Point const& lo, Point const& hi, Point const& p);

  // Whether p lies on the right of or on every directed edge v[i] -> v[i+1]
  // (the closing edge only when the list repeats its first vertex); else
  // false with edge = the first edge that has p strictly on its left.
  static bool pointInsideConvexPolygon(Point const& p, std::vector<Point> const& vertices, unsigned long& edge);

  // Whether x = b + t (a - b) has t < 1.
  static bool pointInsideSegment(Point const& a, Point const& b, Point const& x);

  // The point where the line through p and q crosses the rectangle's border
  // on the side of the segment; throws std::logic_error "intersection not
  // found" when the line misses the rectangle.
  static void segmentRectangleIntersection(Point const& p, Point const& q, Point const& lo, Point const& hi,
                                           Point& out);

  // p inside the rectangle widened by tol times its size, all tests strict.
  static bool inside(Point const& lo, Point const& hi, Point const& p, double tol);

  // Every vertex pulled towards the vertex centroid by the fraction d.
  static void shrinkConvexPolygon(std::vector<Point>& vertices, double d);

  // Whether the segments p1p2 and q1q2 meet; out receives the crossing of the
  // two lines. Parallel and collinear segments (|det| < 1e-15) do not count
  // as meeting: the result is false and out is left alone.
  static bool segmentSegmentIntersection(Point const& p1, Point const& p2, Point const& q1, Point const& q2,
                                         Point& out);

  // The crossing p1 + s (p2 - p1) = q1 + t (q2 - q1) of the two lines, written
  // to out; returns (s, t). Parallel lines: the 2x2 solve warns, (s, t) stays
  // (0, 0) and out = p1.
  static std::pair<double, double> linesIntersection(Point const& p1, Point const& p2, Point const& q1,
                                                     Point const& q2, Point& out);
};

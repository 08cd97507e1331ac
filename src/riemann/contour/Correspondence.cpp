/*
 * Finds the bond nearest to a state by scanning the polylines, then scans them again for what
 * corresponds to it on the other side. sqr_distance_to_bond measures one bond, the find functions
 * keep the smallest result with its iterator and t, and closest_point compares the left states
 * with the right ones. The squared distance and the side it yields drive the second scan, which
 * also admits near ties.
 */
#include "riemann/contour/Correspondence.h"

#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include "helia/Debug.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/RiemannChannels.h"

namespace {
// Applied to squared distances: d2 = 4 gives the threshold 4.000008, a distance of about 2.000002.
constexpr double margin = 1.000002;
}  // namespace

template <std::size_t N, class P>
bool Correspondence<N, P>::isValid() const {
  for (Polyline const& l : polylines_)
    if (l.size() > 1) return true;
  return false;
}

template <std::size_t N, class P>
auto Correspondence<N, P>::point(Iterator it, bool side) -> State {
  std::size_t const first = side ? 0 : N;
  State s;
  for (std::size_t i = 0; i < N; ++i) s[i] = it->coords_[first + i];
  return s;
}

// Reads the successor even when t is 0, so `it` must not be the last point.
template <std::size_t N, class P>
auto Correspondence<N, P>::point(Iterator it, double t, bool side) -> State {
  return (1 - t) * point(it, side) + t * point(std::next(it), side);
}

template <std::size_t N, class P>
double Correspondence<N, P>::sqr_distance_to_node(State const& x, bool side, Iterator it) {
  return sqr_norm(x - point(it, side));
}

template <std::size_t N, class P>
double Correspondence<N, P>::sqr_distance_to_bond(State const& x, bool side, Iterator it, double& t) {
  State const a = point(it, side), b = point(std::next(it), side);
  State v = x - a;
  State const d = b - a;
  // For a = (0, 0), b = (4, 0) and x = (1, 2), f = 4 and e = 16, so t = 0.25, the nearest point is
  // (1, 0) and the result is 4.
  double const f = v * d, e = d * d;
  double result;
  State nearest;
  bool middle = false;
  // Comparing products puts off the division: a bond of length zero has e = 0 and ends here,
  // before f / e could divide by zero.
  if (f * e <= 0) {  // before a, or a bond of length zero
    t = 0;
    nearest = a;
    result = sqr_norm(v);
  } else if (f * e >= e * e) {  // beyond b
    t = 1;
    nearest = b;
    result = sqr_norm(x - b);
  } else {
    t = f / e;
    nearest = (1 - t) * a + t * b;
    v = x - nearest;
    result = sqr_norm(v);
    middle = true;
  }
  if (Debug::debugging(RiemannChannels::correspondence)) {
    std::ostringstream os;
    os << t << ' ' << nearest << ' ' << v << ' ' << d << ' ' << result << (middle ? " in the middle" : "") << '\n';
    std::cerr << os.str();
  }
  return result;
}

template <std::size_t N, class P>
double Correspondence<N, P>::find_closest_point_on_polyline(State const& x, bool side, Polyline const& polyline,
                                                            Iterator& best, double& t) {
  Iterator it = polyline.begin();
  best = it;
  // The first bond is measured outside the loop, so best and t are set even when the polyline has
  // just two points.
  double d = sqr_distance_to_bond(x, side, it, t);
  for (++it; std::next(it) != polyline.end(); ++it) {
    double s;
    double const di = sqr_distance_to_bond(x, side, it, s);
    if (di < d) {
      d = di;
      t = s;
      best = it;
    }
  }
  return d;
}

template <std::size_t N, class P>
double Correspondence<N, P>::find_closest_point(State const& x, bool side, Iterator& it, double& t) const {
  double best = std::numeric_limits<double>::max();
  for (Polyline const& l : polylines_) {
    if (l.size() < 2) continue;
    Iterator i;
    double s;
    double const d = find_closest_point_on_polyline(x, side, l, i, s);
    if (d < best) {
      best = d;
      it = i;
      t = s;
    }
  }
  return best;
}

template <std::size_t N, class P>
double Correspondence<N, P>::closest_point(State const& x, Iterator& it, double& t, bool& side) const {
  // Each side searches with its own copies, so the losing side cannot overwrite the winner's
  // position.
  Iterator li = it, ri = it;
  double lt = t, rt = t;
  double const l = closest_left_point(x, li, lt);
  double const r = closest_right_point(x, ri, rt);
  if (r < l) {
    it = ri;
    t = rt;
    side = false;
    return r;
  }
  it = li;
  t = lt;
  side = true;
  return l;
}

template <std::size_t N, class P>
void Correspondence<N, P>::corresponding_points(State const& x, double d2, bool side, std::vector<State>& out) const {
  double const threshold = d2 * margin;
  for (Polyline const& l : polylines_) {
    if (l.size() < 2) continue;
    for (Iterator it = l.begin(); std::next(it) != l.end(); ++it) {
      double t;
      // A node shared by two bonds can be nearest on both, at t = 1 and at t = 0; its opposite
      // state is then appended twice.
      if (within(sqr_distance_to_bond(x, side, it, t), threshold)) out.push_back(point(it, t, !side));
    }
  }
}

template <std::size_t N, class P>
void Correspondence<N, P>::corresponding_iterators(State const& x, double d2, bool side,
                                                   std::list<Iterator>& out) const {
  // Nodes are measured here, not bonds. With the bond (0, 0) to (4, 0) and x = (1, 2), d2 is 4 but
  // the nodes lie at 5 and 13, so neither is admitted.
  double const threshold = d2 * margin;
  for (Polyline const& l : polylines_) {
    if (l.size() < 2) continue;
    // Strictly nearer than the threshold: a zero distance admits no node
    // (the exact hit is admitted by corresponding_points only).
    for (Iterator it = l.begin(); it != l.end(); ++it)
      if (sqr_distance_to_node(x, side, it) < threshold) out.push_back(it);
  }
}

template <std::size_t N, class P>
double Correspondence<N, P>::find_closest_corresponding_points(State const& x, bool& side,
                                                               std::vector<State>& out) const {
  Iterator it;
  double t = 0;
  double const d2 = closest_point(x, it, t, side);
  // Without a bond d2 is the largest double, whose product with the margin would overflow; out is
  // then left as it was and side is true.
  if (isValid()) corresponding_points(x, d2, side, out);
  return d2;
}

template <std::size_t N, class P>
double Correspondence<N, P>::find_closest_corresponding_iterators(State const& x, bool& side,
                                                                  std::list<Iterator>& out) const {
  Iterator it;
  double t = 0;
  double const d2 = closest_point(x, it, t, side);
  if (isValid()) corresponding_iterators(x, d2, side, out);
  return d2;
}

template class Correspondence<2, ClassShockPoint<2>>;
template class Correspondence<2, ConsPoint<4>>;

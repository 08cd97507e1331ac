#pragma once
// Curves of pairs of states (coordinates 0, 1 the left state, 2, 3 the
// right state of every point) drawn in the state plane are two curves, the
// left states and the right states, whose points correspond. This answers
// which point of them is nearest to a state x (on the left states, the
// right states or both), and which states of the other side correspond to
// it.
//
// A side is a bool: true the left state, false the right state. A position
// is a point `it` and a parameter t on the bond from `it` to its successor:
// (1 - t) point(it) + t point(next(it)). Distances are squared Euclidean
// distances in the state plane; every query is a linear pass.
#include <cstddef>
#include <list>
#include <vector>

#include "numerics/basics/FixedVector.h"

template <std::size_t N, class P>
class Correspondence {
public:
  using State = VecMat::FixedVector<double, N>;
  using Polyline = std::list<P>;
  using Polylines = std::list<Polyline>;
  using Iterator = typename Polyline::const_iterator;

  // The polylines stay the owner's, who may change them between calls.
  explicit Correspondence(Polylines const& polylines) : polylines_(polylines) {}

  // True when some polyline has a bond (two points or more).
  bool isValid() const;

  static State point(Iterator it, bool side);
  static State point(Iterator it, double t, bool side);
  static State corresponding_point(Iterator it, double t, bool side) { return point(it, t, !side); }

  static double sqr_distance_to_node(State const& x, bool side, Iterator it);
  // The squared distance from x to the bond starting at it, and the
  // parameter t of the bond's nearest point.
  static double sqr_distance_to_bond(State const& x, bool side, Iterator it, double& t);
  // The nearest bond of one polyline of two points or more (the earliest
  // wins ties).
  static double find_closest_point_on_polyline(State const& x, bool side, Polyline const& polyline, Iterator& best,
                                               double& t);
  // The nearest bond over all polylines (the first polyline wins ties); the
  // largest double, with it and t unchanged, when there is no bond.
  double find_closest_point(State const& x, bool side, Iterator& it, double& t) const;
  double closest_left_point(State const& x, Iterator& it, double& t) const { return find_closest_point(x, true, it, t); }
  double closest_right_point(State const& x, Iterator& it, double& t) const {
    return find_closest_point(x, false, it, t);
  }
  // Both sides: the left answer unless the right one is strictly nearer.
  double closest_point(State const& x, Iterator& it, double& t, bool& side) const;

  // Appends the other side's state at every bond (resp. every node) whose
  // squared distance from x on `side` is below d2 (1 + 2e-6). For the
  // states an exact hit (d2 = 0) admits the bonds at distance 0; the nodes
  // keep the strict comparison, so d2 = 0 gives no iterator.
  void corresponding_points(State const& x, double d2, bool side, std::vector<State>& out) const;
  void corresponding_iterators(State const& x, double d2, bool side, std::list<Iterator>& out) const;

  // The closest point on both sides, then its corresponding states (resp.
  // nodes); returns the squared distance, and the side in `side`.
  double find_closest_corresponding_points(State const& x, bool& side, std::vector<State>& out) const;
  double find_closest_corresponding_iterators(State const& x, bool& side, std::list<Iterator>& out) const;

private:
  static bool within(double d, double threshold) { return d < threshold || (threshold == 0 && d == 0); }

  Polylines const& polylines_;
};

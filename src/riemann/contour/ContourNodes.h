#pragma once
// The list nodes of contour polylines, recycled (see NodeReserve): each
// thread keeps the nodes of the points and polylines that its joins drop and
// of the finished contours it clears, and hands them to the next points and
// polylines it makes. A reserve is used by its own thread only: take
// local() on the thread that works with the lists.
#include <cstddef>
#include <list>

#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/NodeReserve.h"

template <std::size_t N>
class ContourNodes {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;

  // The most point nodes and polyline nodes a thread keeps.
  static constexpr std::size_t pointLimit = std::size_t(1) << 16;
  static constexpr std::size_t polylineLimit = std::size_t(1) << 13;

  // The calling thread's reserve.
  static ContourNodes& local();

  // Appends p to the polyline.
  void pushBack(Polyline& polyline, ConsPoint<N> const& p) { points_.pushBack(polyline, p); }
  // Appends an empty polyline to the list and returns it.
  Polyline& pushBack(Polylines& polylines);
  // Removes the first or the last point of a polyline that has one.
  void popFront(Polyline& polyline) { points_.erase(polyline, polyline.begin()); }
  void popBack(Polyline& polyline) { points_.erase(polyline, std::prev(polyline.end())); }
  // Removes the polyline at `at` from the list, with its points.
  void erase(Polylines& polylines, typename Polylines::iterator at);
  // Empties the list.
  void clear(Polylines& polylines);

private:
  ContourNodes() = default;
  NodeReserve<ConsPoint<N>> points_{pointLimit};
  // Empty polylines.
  NodeReserve<Polyline> polylines_{polylineLimit};
};

extern template class ContourNodes<2>;
extern template class ContourNodes<3>;
extern template class ContourNodes<4>;

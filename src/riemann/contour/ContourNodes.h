#pragma once
// The list nodes of contour polylines, recycled. A contour of a few
// thousand points makes a node per point and per polyline, and its joins
// and the contour that replaces it free as many again: in the allocator
// those are thousands of small requests per contour, mixed with the large
// buffers of the scan and the joining, which send the freed small blocks
// through the allocator's slow paths. Instead each thread keeps the nodes
// that polylines give up in a reserve of its own and hands them to the next
// points and polylines it makes; the reserve is bounded (what goes beyond
// is freed).
//
// Only nodes move: a point taken from the reserve is overwritten whole, so
// the polylines are the same as with fresh nodes. A node may be made on one
// thread and given up on another. A reserve is used by its own thread only:
// take local() on the thread that works with it.
#include <cstddef>
#include <list>

#include "numerics/conslaw/ConsPoint.h"

template <std::size_t N>
class ContourNodes {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;

  // The most point nodes and polyline nodes a reserve keeps.
  static constexpr std::size_t pointLimit = std::size_t(1) << 16;
  static constexpr std::size_t polylineLimit = std::size_t(1) << 13;

  // The calling thread's reserve.
  static ContourNodes& local();

  // Appends p to the polyline.
  void pushBack(Polyline& polyline, ConsPoint<N> const& p);
  // Appends an empty polyline to the list and returns it.
  Polyline& pushBack(Polylines& polylines);
  // Removes the first or the last point of a polyline that has one.
  void popFront(Polyline& polyline);
  void popBack(Polyline& polyline);
  // Removes the polyline at `at` from the list, with its points.
  void erase(Polylines& polylines, typename Polylines::iterator at);
  // Empties the list.
  void clear(Polylines& polylines);

private:
  ContourNodes() = default;
  // Keeps the points of the polyline when the reserve has room for them.
  void keepPoints(Polyline& polyline);
  Polyline points_;
  Polylines polylines_;
};

extern template class ContourNodes<2>;
extern template class ContourNodes<3>;
extern template class ContourNodes<4>;

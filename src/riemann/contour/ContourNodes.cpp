/*
 * Moves list nodes between contour lists and the reserves of the calling thread, giving back a
 * polyline's points before the polyline itself.
 */
#include "riemann/contour/ContourNodes.h"

template <std::size_t N>
ContourNodes<N>& ContourNodes<N>::local() {
  thread_local ContourNodes r;
  return r;
}

template <std::size_t N>
auto ContourNodes<N>::pushBack(Polylines& polylines) -> Polyline& {
  polylines_.pushBack(polylines, Polyline());
  return polylines.back();
}

template <std::size_t N>
void ContourNodes<N>::erase(Polylines& polylines, typename Polylines::iterator at) {
  // The points go first, since polylines_ is to hold empty polylines only.
  points_.clear(*at);
  polylines_.erase(polylines, at);
}

template <std::size_t N>
void ContourNodes<N>::clear(Polylines& polylines) {
  while (!polylines.empty()) erase(polylines, polylines.begin());
}

template class ContourNodes<2>;
template class ContourNodes<3>;
template class ContourNodes<4>;

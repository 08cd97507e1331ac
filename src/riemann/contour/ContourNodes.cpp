#include "riemann/contour/ContourNodes.h"

#include <iterator>

template <std::size_t N>
ContourNodes<N>& ContourNodes<N>::local() {
  thread_local ContourNodes r;
  return r;
}

template <std::size_t N>
void ContourNodes<N>::pushBack(Polyline& polyline, ConsPoint<N> const& p) {
  if (points_.empty()) {
    polyline.push_back(p);
    return;
  }
  polyline.splice(polyline.end(), points_, points_.begin());
  polyline.back() = p;
}

template <std::size_t N>
auto ContourNodes<N>::pushBack(Polylines& polylines) -> Polyline& {
  if (polylines_.empty())
    polylines.emplace_back();
  else
    polylines.splice(polylines.end(), polylines_, polylines_.begin());
  return polylines.back();
}

template <std::size_t N>
void ContourNodes<N>::popFront(Polyline& polyline) {
  if (points_.size() < pointLimit)
    points_.splice(points_.begin(), polyline, polyline.begin());
  else
    polyline.pop_front();
}

template <std::size_t N>
void ContourNodes<N>::popBack(Polyline& polyline) {
  if (points_.size() < pointLimit)
    points_.splice(points_.begin(), polyline, std::prev(polyline.end()));
  else
    polyline.pop_back();
}

template <std::size_t N>
void ContourNodes<N>::keepPoints(Polyline& polyline) {
  if (points_.size() + polyline.size() <= pointLimit) points_.splice(points_.begin(), polyline);
}

template <std::size_t N>
void ContourNodes<N>::erase(Polylines& polylines, typename Polylines::iterator at) {
  keepPoints(*at);
  if (polylines_.size() < polylineLimit) {
    at->clear();
    polylines_.splice(polylines_.begin(), polylines, at);
  } else {
    polylines.erase(at);
  }
}

template <std::size_t N>
void ContourNodes<N>::clear(Polylines& polylines) {
  for (Polyline& polyline : polylines) keepPoints(polyline);
  while (!polylines.empty() && polylines_.size() < polylineLimit) {
    polylines.front().clear();
    polylines_.splice(polylines_.begin(), polylines, polylines.begin());
  }
  polylines.clear();
}

template class ContourNodes<2>;
template class ContourNodes<3>;
template class ContourNodes<4>;

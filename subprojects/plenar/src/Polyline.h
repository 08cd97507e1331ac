#pragma once
// A polyline: its points joined in order by straight segments.
#include "MultiPoint.h"

namespace plenar {

class Polyline : public GeomObj {
public:
  // n points at the origin.
  Polyline(const Space& space, std::size_t n);
  Polyline(const Space& space, std::istream& is);
  Polyline(const Map& map, const Polyline& p);

  // The colour for changing (copy on write; marks the colour as set).
  Color& color();
  Color color() const { return actual_polyline()->colors().color; }
  std::span<const double> coords() const { return actual_polyline()->coords(); }
  // All coordinates for changing (copy on write).
  std::span<double> coords();
  // The d coordinates of point i for changing (copy on write); callers keep
  // i below the number of points.
  std::span<double> operator[](std::size_t i);
  std::size_t n_points() const { return actual_polyline()->n_points(); }

  ActualPolyline* actual_polyline() { return body<ActualPolyline>(); }
  const ActualPolyline* actual_polyline() const { return body<ActualPolyline>(); }
  ActualMultiPoint* actual_multi_point() { return body<ActualMultiPoint>(); }
  const ActualMultiPoint* actual_multi_point() const { return body<ActualMultiPoint>(); }
  void make_copy() { own<ActualPolyline>(); }
};

}  // namespace plenar

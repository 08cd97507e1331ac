#pragma once
// A filled polygon through its points, with a line colour and a fill colour.
#include "MultiPoint.h"

namespace plenar {

class Polygon : public GeomObj {
public:
  Polygon(const Space& space, std::size_t n);
  Polygon(const Space& space, std::istream& is);
  Polygon(const Map& map, const Polygon& p);

  // The line and the fill colour for changing (copy on write; both mark the
  // colours as set).
  Color& color();
  Color& fill_color();
  Color color() const { return actual_polygon()->colors().color; }
  Color fill_color() const { return actual_polygon()->fill_color(); }
  std::span<const double> coords() const { return actual_polygon()->coords(); }
  // The d coordinates of point i for changing (copy on write).
  std::span<double> operator[](std::size_t i);
  std::size_t n_points() const { return actual_polygon()->n_points(); }

  ActualPolygon* actual_polygon() { return body<ActualPolygon>(); }
  const ActualPolygon* actual_polygon() const { return body<ActualPolygon>(); }
  ActualMultiPoint* actual_multi_point() { return body<ActualMultiPoint>(); }
  const ActualMultiPoint* actual_multi_point() const { return body<ActualMultiPoint>(); }
  void make_copy() { own<ActualPolygon>(); }
};

}  // namespace plenar

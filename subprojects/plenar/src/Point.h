#pragma once
// A point of a space, drawn as a marker.
#include "ColorState.h"
#include "GeomObj.h"

#include <span>
#include <vector>

namespace plenar {

class ActualPoint : public ActualGeomObj {
public:
  // At the origin, in the foreground colour.
  explicit ActualPoint(const Space& space);
  // Reads the rest of a "#Point" record; throws std::logic_error "faulty
  // input format" when the stream is not good afterwards.
  ActualPoint(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "Point"; }

  ColorState& colors() { return colors_; }
  const ColorState& colors() const { return colors_; }
  std::vector<double>& coords() { return coords_; }
  const std::vector<double>& coords() const { return coords_; }

private:
  ColorState colors_;
  std::vector<double> coords_;
};

class Point : public GeomObj {
public:
  explicit Point(const Space& space);
  Point(const Space& space, std::istream& is);
  // The image of p under the map.
  Point(const Map& map, const Point& p);

  // Coordinate i; std::out_of_range "range violation" when i is not below
  // the dimension. The writable form copies on write.
  double operator[](std::size_t i) const;
  double& operator[](std::size_t i);
  // The colour for changing (copy on write; marks the colour as set).
  Color& color();
  Color color() const { return actual_point()->colors().color; }
  // All coordinates: read-only, or writable (copy on write).
  std::span<const double> coords() const { return actual_point()->coords(); }
  operator std::span<double>();

  ActualPoint* actual_point() { return body<ActualPoint>(); }
  const ActualPoint* actual_point() const { return body<ActualPoint>(); }
  void make_copy() { own<ActualPoint>(); }
};

}  // namespace plenar

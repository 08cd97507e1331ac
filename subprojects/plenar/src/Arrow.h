#pragma once
// An arrow: an origin point and a vector, drawn as a shaft with two barbs at
// its tip. Made by reading its record, by copying and as an image.
#include "ColorState.h"
#include "Point.h"

namespace plenar {

class ActualArrow : public ActualGeomObj {
public:
  explicit ActualArrow(const Space& space);
  ActualArrow(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  // Throws std::domain_error "inappropriate dimension" outside 2 and 3
  // dimensions.
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "Arrow"; }

  const Point& origin() const { return origin_; }
  const std::vector<double>& vector() const { return vector_; }
  const ColorState& colors() const { return colors_; }

private:
  // The images of origin and tip: the tip's is the origin's plus the map's
  // derivative at the origin applied to the vector.
  void image_ends(const Map& map, std::vector<double>& origin, std::vector<double>& tip) const;

  Point origin_;
  ColorState colors_;
  std::vector<double> vector_;
};

class Arrow : public GeomObj {
public:
  Arrow(const Space& space, std::istream& is);
  Arrow(const Map& map, const Arrow& a);

  ActualArrow* actual_arrow() { return body<ActualArrow>(); }
  const ActualArrow* actual_arrow() const { return body<ActualArrow>(); }
  void make_copy() { own<ActualArrow>(); }
};

}  // namespace plenar

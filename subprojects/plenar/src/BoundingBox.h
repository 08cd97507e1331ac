#pragma once
// A box between a lower and an upper corner, drawn as a rectangle in two
// dimensions and as its twelve edges in three.
#include "ColorState.h"
#include "GeomObj.h"

#include <vector>

namespace plenar {

class ActualBoundingBox : public ActualGeomObj {
public:
  // Both corners at the origin.
  explicit ActualBoundingBox(const Space& space);
  ActualBoundingBox(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  // Throws std::domain_error "inappropriate dimension" outside 2 and 3
  // dimensions.
  void draw(Prims& prims) const override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "BoundingBox"; }

  ColorState& colors() { return colors_; }
  const ColorState& colors() const { return colors_; }
  // The lower corner, then the upper corner.
  std::vector<double>& coords() { return coords_; }
  const std::vector<double>& coords() const { return coords_; }

private:
  ColorState colors_;
  std::vector<double> coords_;
};

class BoundingBox : public GeomObj {
public:
  explicit BoundingBox(const Space& space);
  BoundingBox(const Space& space, std::istream& is);
  BoundingBox(const Map& map, const BoundingBox& b);

  // Coordinate i of the lower or upper corner for changing (copy on write);
  // std::out_of_range "range violation" when i is not below the dimension.
  double& corner_inf(std::size_t i);
  double& corner_sup(std::size_t i);
  double corner_inf(std::size_t i) const;
  double corner_sup(std::size_t i) const;

  ActualBoundingBox* actual_bounding_box() { return body<ActualBoundingBox>(); }
  const ActualBoundingBox* actual_bounding_box() const { return body<ActualBoundingBox>(); }
  void make_copy() { own<ActualBoundingBox>(); }
};

}  // namespace plenar

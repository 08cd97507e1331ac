#pragma once
// A region of an N-dimensional space between a lower and an upper corner,
// of a given Shape: the whole box, or the right triangle whose right angle
// is at the lower corner (in three dimensions that triangle times the third
// axis).
#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Shape.h"

template <std::size_t N>
class Domain {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  Domain() : corners_{}, lower_(corners_[0]), upper_(corners_[1]), shape_(Shape::Rectangular) {}
  Domain(DVecN const& lower, DVecN const& upper, Shape shape)
      : corners_{lower, upper}, lower_(corners_[0]), upper_(corners_[1]), shape_(shape) {}
  // A copy refers to its own corners.
  Domain(Domain const& d) : corners_(d.corners_), lower_(corners_[0]), upper_(corners_[1]), shape_(d.shape_) {}
  Domain& operator=(Domain const& d) {
    corners_ = d.corners_;
    shape_ = d.shape_;
    return *this;
  }
  virtual ~Domain() = default;

  // The point where the segment from a to b crosses the border (N = 2 only;
  // the other dimensions throw std::logic_error "should not be called").
  // A rectangle that the segment's line misses throws std::logic_error
  // "intersection not found"; a triangle that the segment does not cross
  // warns and leaves out unchanged.
  virtual void segmentIntersection(DVecN const& a, DVecN const& b, DVecN& out) const;
  // Triangles include their border exactly; boxes are widened by 1e-6 of
  // their size in two dimensions and exact in one and three (third axis).
  // N = 4 throws "should not be called".
  virtual bool inside(DVecN const& p) const;
  // The shape that a view of the box from a to b shows of this domain.
  virtual Shape display_shape(DVecN const& a, DVecN const& b) const;

  // N = 2: the corners of the box, or the three vertices of the triangle,
  // (x0, y0), (x0, y1)[, (x1, y1)], (x1, y0); shrunk towards their centroid
  // by the fraction `shrink` when it is not 0.
  std::vector<DVecN> vertices(double shrink) const;

  DVecN const& lower() const { return lower_; }
  DVecN const& upper() const { return upper_; }
  DVecN& lower() { return lower_; }
  DVecN& upper() { return upper_; }
  Shape shape() const { return shape_; }
  void shape(Shape s) { shape_ = s; }

  std::array<DVecN, 2> corners_;
  DVecN& lower_;
  DVecN& upper_;
  Shape shape_;
};

template <>
std::vector<VecMat::FixedVector<double, 2>> Domain<2>::vertices(double shrink) const;

// {"corners_": [lower, upper], "lower_": lower, "upper_": upper, "shape_":
// the shape's name}; defined beside the enumeration name tables
// (settings/Enums.cpp), which give the name.
void to_json(nlohmann::json& j, Domain<2> const& d);

extern template class Domain<1>;
extern template class Domain<2>;
extern template class Domain<3>;
extern template class Domain<4>;

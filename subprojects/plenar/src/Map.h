#pragma once
// Maps take points of one space (the domain) to points of another (the
// range). Points travel as contiguous runs of doubles.
#include "Space.h"

#include <array>
#include <span>
#include <vector>

namespace plenar {

class Point;

class Map {
public:
  Map(Space domain, Space range);
  virtual ~Map() = default;

  // The image of `in` into `out`; the base throws std::logic_error "map is
  // not implemented".
  virtual void apply(std::span<const double> in, std::span<double> out) const;
  // The point of the domain whose image is `in`; the base throws
  // std::logic_error "map is not invertible".
  virtual void apply_inverse(std::span<const double> in, std::span<double> out) const;
  // The image of the displacement dx at p. The base takes the difference of
  // the images of p + dx and p (exact for affine maps, first order
  // otherwise); dx shorter than the domain throws std::out_of_range.
  virtual void apply_derivative(const Point& p, std::span<const double> dx, std::span<double> out) const;
  // Whether the map is affine, x -> A x + b, and then its 4 x 4 matrix in
  // OpenGL's column-major order, with a point of fewer than three
  // coordinates taken as zero in the others and range coordinates beyond the
  // range's dimension zero. A drawing may then take the map as a matrix at
  // draw time instead of mapping every point. The base says no.
  virtual bool affine(std::array<double, 16>& m) const;

  const Space& domain() const { return domain_; }
  const Space& range() const { return range_; }

  // The image of one point, as a vector of the range's dimension.
  std::vector<double> image_of(std::span<const double> in) const;
  // The images of a flat list of domain points, point after point.
  std::vector<double> images_of(std::span<const double> points) const;

private:
  Space domain_;
  Space range_;
};

}  // namespace plenar

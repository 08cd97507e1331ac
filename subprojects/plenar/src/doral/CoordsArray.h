#pragma once
// Points packed one after the other (x, y or x, y, z each) in a read-only run
// of doubles that the caller keeps alive while the array is in use.
#include <cstdint>
#include <iosfwd>
#include <span>

namespace plenar {

class CoordsArray {
public:
  CoordsArray() = default;
  CoordsArray(unsigned dimension, std::span<const double> coords) : dimension_(dimension), coords_(coords) {}

  void init(unsigned dimension, std::span<const double> coords) {
    dimension_ = dimension;
    coords_ = coords;
  }

  unsigned dimension() const { return dimension_; }
  std::span<const double> coords() const { return coords_; }
  std::size_t n_points() const { return dimension_ == 0 ? 0 : coords_.size() / dimension_; }
  const double* point(std::size_t i) const { return coords_.data() + i * dimension_; }

  // One GL vertex per point, into the primitive the caller has begun.
  void flush() const;
  // The same, each vertex preceded by a one-dimensional texture coordinate:
  // 0 at the first point, then the running length of the line in world
  // units times 15 times the stipple factor.
  void flush_with_texture() const;
  void debug_print(std::ostream& os) const;

private:
  std::uint32_t dimension_ = 2;
  std::span<const double> coords_;
};

}  // namespace plenar

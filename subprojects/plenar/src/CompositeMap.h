#pragma once
// The map that applies a first map and then a second. It refers to both
// maps without owning them: they must outlive it. A composite reuses one
// work vector in every call, so it must not be used by two threads at once.
#include "Map.h"

#include <vector>

namespace plenar {

class CompositeMap : public Map {
public:
  CompositeMap(const Map& first, const Map& second);

  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  void apply_derivative(const Point& p, std::span<const double> dx, std::span<double> out) const override;
  // Affine when both maps are: the product of their matrices.
  bool affine(std::array<double, 16>& m) const override;

  const Map& first() const { return first_; }
  const Map& second() const { return second_; }

private:
  const Map& first_;
  const Map& second_;
  mutable std::vector<double> work_;
};

}  // namespace plenar

#pragma once
// What the coordinate projections share: the range coordinates are chosen
// coordinates of the domain point. Every index is checked against the runs
// it is used on (std::out_of_range), so that a projection with an index
// beyond its domain never reads or writes outside the caller's coordinates.
#include "Map.h"

#include <cstdint>
#include <vector>

namespace plenar {

class ProjectionMap : public Map {
public:
  // out[k] = in[indices[k]].
  void apply(std::span<const double> in, std::span<double> out) const override;
  // out[indices[k]] = in[k]; when keep is false every coordinate of the
  // domain is set to 0 first, else the others keep what the caller put there.
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  // Affine when every index and the range fit a matrix of three coordinates.
  bool affine(std::array<double, 16>& m) const override;

  const std::vector<std::uint64_t>& indices() const { return indices_; }
  bool keep() const { return keep_; }

protected:
  // Throws std::logic_error "inappropriate dimension" unless the range has
  // as many dimensions as there are indices.
  ProjectionMap(const Space& domain, const Space& range, std::vector<std::uint64_t> indices, bool keep);

private:
  std::vector<std::uint64_t> indices_;
  bool keep_;
  std::uint32_t n_;
};

}  // namespace plenar

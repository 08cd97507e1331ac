/*
 * Copies chosen coordinates forward and back, testing sizes and indices before the first write, so
 * a throwing call leaves the output untouched.
 */
#include "ProjectionMap.h"

#include <algorithm>
#include <stdexcept>

namespace plenar {

ProjectionMap::ProjectionMap(const Space& domain, const Space& range, std::vector<std::uint64_t> indices, bool keep)
    : Map(domain, range), indices_(std::move(indices)), keep_(keep), n_(domain.dim()) {
  // Tests the member, as the parameter has been moved from.
  if (range.dim() != indices_.size()) throw std::logic_error("inappropriate dimension");
}

void ProjectionMap::apply(std::span<const double> in, std::span<double> out) const {
  if (out.size() < indices_.size()) throw std::out_of_range("projection: output shorter than the range");
  for (std::uint64_t i : indices_)
    if (i >= in.size()) throw std::out_of_range("projection: coordinate index out of range");
  for (std::size_t k = 0; k < indices_.size(); ++k) out[k] = in[indices_[k]];
}

void ProjectionMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  if (in.size() < indices_.size()) throw std::out_of_range("projection: input shorter than the range");
  // With keep, a shorter output will do if it covers every index.
  if (!keep_ && out.size() < n_) throw std::out_of_range("projection: output shorter than the domain");
  for (std::uint64_t i : indices_)
    if (i >= out.size()) throw std::out_of_range("projection: coordinate index out of range");
  if (!keep_) std::fill_n(out.begin(), n_, 0.0);
  // When an index occurs twice, the later input value wins.
  for (std::size_t k = 0; k < indices_.size(); ++k) out[indices_[k]] = in[k];
}

bool ProjectionMap::affine(std::array<double, 16>& m) const {
  if (indices_.size() > 3) return false;
  for (std::uint64_t i : indices_)
    if (i >= 3) return false;
  m.fill(0.0);
  m[15] = 1.0;
  // Rows stand for domain coordinates and columns for range coordinates: indices {2, 0} set m[8]
  // and m[1].
  for (std::size_t k = 0; k < indices_.size(); ++k) m[indices_[k] * 4 + k] = 1.0;
  return true;
}

}  // namespace plenar

/*
 * Applies the map and its inverse from a cached inverse matrix and translation, so that a point
 * costs one matrix product and one vector sum.
 */
#include "plot/AffineMap.h"

#include <array>

#include "plot/LinearMap.h"

template <std::size_t N>
AffineMap<N>::AffineMap(plenar::Space const& space, Matrix const& A, Vector const& centre)
    : plenar::Map(space, space), A_(A), centre_(centre) {
  update_inverse();
  update_translation();
}

template <std::size_t N>
void AffineMap<N>::apply(std::span<const double> in, std::span<double> out) const {
  applyMatrix<N>(A_, in, out);
  for (std::size_t i = 0; i < N; ++i) out[i] += translation_[i];
}

template <std::size_t N>
void AffineMap<N>::apply_inverse(std::span<const double> in, std::span<double> out) const {
  std::array<double, N> shifted;
  // The translation was added last in apply(), so it has to come off before the inverse matrix is
  // applied.
  for (std::size_t i = 0; i < N; ++i) shifted[i] = in[i] - translation_[i];
  applyMatrix<N>(Ainv_, shifted, out);
}

template <std::size_t N>
void AffineMap<N>::update_inverse() {
  invertMatrix<N>(A_, Ainv_);
}

template <std::size_t N>
void AffineMap<N>::update_translation() {
  std::array<double, N> Ac;
  applyMatrix<N>(A_, std::span<const double>(centre_.data(), N), Ac);
  // With A twice the identity and c = (1, 1), A c is (2, 2) and t is (-1, -1), so c maps to
  // itself.
  for (std::size_t i = 0; i < N; ++i) translation_[i] = centre_[i] - Ac[i];
}

template class AffineMap<2>;
template class AffineMap<3>;

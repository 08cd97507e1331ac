#pragma once
// The matrix whose columns are the given vectors, for the maps fixed by
// vectors and their images.
#include <array>
#include <cstddef>

#include "numerics/basics/FixedVector.h"

template <std::size_t N, class V>
inline VecMat::FixedMatrix<double, N, N> columns(std::array<V const*, N> const& cols) {
  VecMat::FixedMatrix<double, N, N> m;
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t i = 0; i < N; ++i) m(i, j) = (*cols[j])[i];
  return m;
}


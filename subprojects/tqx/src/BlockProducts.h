#pragma once
// Small dense kernels shared by the block solvers: y (rows x cols) += s A v
// with A rows x inner and v inner x cols, all row-major, looped in row,
// inner, column order.

// The loop with sizes known when compiled: the same operations in the same
// order, unrolled.
template <unsigned long Rows, unsigned long Inner, unsigned long Cols>
inline void addFixedBlockProduct(double* y, const double* A, const double* v, double s) {
  for (unsigned long i = 0; i < Rows; ++i)
    for (unsigned long k = 0; k < Inner; ++k) {
      const double a = s * A[i * Inner + k];
      for (unsigned long j = 0; j < Cols; ++j) y[i * Cols + j] += a * v[k * Cols + j];
    }
}

inline void addBlockProduct(double* y, const double* A, const double* v, unsigned long rows, unsigned long inner,
                            unsigned long cols, double s) {
  // Blocks of two unknowns (2x2 systems of conservation laws) are the
  // common case; their products take the unrolled loop, with the same
  // result to the last bit.
  if (rows == 2 && inner == 2) {
    if (cols == 2) return addFixedBlockProduct<2, 2, 2>(y, A, v, s);
    if (cols == 1) return addFixedBlockProduct<2, 2, 1>(y, A, v, s);
  }
  for (unsigned long i = 0; i < rows; ++i)
    for (unsigned long k = 0; k < inner; ++k) {
      const double a = s * A[i * inner + k];
      for (unsigned long j = 0; j < cols; ++j) y[i * cols + j] += a * v[k * cols + j];
    }
}

// Whether every entry of a block of `count` entries is zero.
inline bool vanishingBlock(const double* A, unsigned long count) {
  for (unsigned long k = 0; k < count; ++k)
    if (A[k] != 0.0) return false;
  return true;
}

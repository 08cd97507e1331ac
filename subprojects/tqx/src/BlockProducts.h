#pragma once
// Small dense kernels shared by the block solvers: y (rows x cols) += s A v
// with A rows x inner and v inner x cols, all row-major, looped in row,
// inner, column order.

inline void addBlockProduct(double* y, const double* A, const double* v, unsigned long rows, unsigned long inner,
                            unsigned long cols, double s) {
  for (unsigned long i = 0; i < rows; ++i)
    for (unsigned long k = 0; k < inner; ++k) {
      const double a = s * A[i * inner + k];
      for (unsigned long j = 0; j < cols; ++j) y[i * cols + j] += a * v[k * cols + j];
    }
}

#pragma once
// Per-cell scratch record of the solver: the values and first derivatives of
// the accumulation G, flux F, diffusion matrix B, reaction R and constraints H
// at one state, filled by a `PhysicsTQX`. Matrices are row-major: row =
// equation (or constraint), column = unknown; DB((r*n + c)*n + k) = dB_rc/du_k.

#include <vector>

class PhysicsDataHolder {
public:
  // Sets the sizes and allocates every array, all entries zero. A second call
  // reports on the error stream and changes nothing.
  void allocate(const unsigned long& nEq, const unsigned long& nCst);

  // BTimesFirst = s B a, BTimesSecond = s B b (equation rows).
  void MatrixProduct(double* a, double* b, const double& s);
  // DBTimesFirst(r, m) = sum_k a_k dB_rk/du_m, and the same with b: the
  // derivative of B(u) a with respect to the cell's own state.
  void TensorProduct(double* a, double* b);

  bool allocated = false;
  std::vector<double> G, B, F, R, H;
  std::vector<double> DG, DB, DF, DR, DH;
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  std::vector<double> BTimesFirst, BTimesSecond;
  std::vector<double> DBTimesFirst, DBTimesSecond;
  unsigned long n = 1;
  unsigned long nEq = 0;
  unsigned long nCst = 0;
  unsigned long nn = 1;
  unsigned long nnEq = 0;
  unsigned long nnCst = 0;
};

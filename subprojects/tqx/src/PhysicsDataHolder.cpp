/*
 * Sizes and zeroes the arrays of one cell's record and multiplies B and its derivative with two
 * vectors in one pass. allocate has to come first: until then nEq is 0 and both products loop over
 * nothing. They read B and DB as last filled and overwrite their result arrays.
 */
#include "PhysicsDataHolder.h"

#include <iostream>

void PhysicsDataHolder::allocate(const unsigned long& nEq_, const unsigned long& nCst_) {
  if (allocated) {
    std::cerr << "Sorry, your data holder has already been allocated with its memory. Please create another instance."
              << std::endl;
    return;
  }
  const unsigned long n_ = nEq_ + nCst_;
  G.assign(nEq_, 0.0);
  B.assign(nEq_ * n_, 0.0);
  F.assign(nEq_, 0.0);
  R.assign(nEq_, 0.0);
  H.assign(nCst_, 0.0);
  DG.assign(nEq_ * n_, 0.0);
  DB.assign(nEq_ * n_ * n_, 0.0);
  DF.assign(nEq_ * n_, 0.0);
  DR.assign(nEq_ * n_, 0.0);
  DH.assign(nCst_ * n_, 0.0);
  BTimesFirst.assign(n_, 0.0);
  BTimesSecond.assign(n_, 0.0);
  DBTimesFirst.assign(nEq_ * n_, 0.0);
  DBTimesSecond.assign(nEq_ * n_, 0.0);
  s0 = s1 = s2 = s3 = s4 = s5 = s6 = s7 = 0.0;
  nEq = nEq_;
  nCst = nCst_;
  n = n_;
  nn = n_ * n_;
  nnEq = n_ * nEq_;
  nnCst = n_ * nCst_;
  allocated = true;
}

void PhysicsDataHolder::MatrixProduct(double* a, double* b, const double& s) {
  for (unsigned long r = 0; r < nEq; ++r) {
    // A row exists only for nEq >= 1, which makes n >= 1, so column 0 can start the sums.
    const double* row = B.data() + r * n;
    double first = row[0] * a[0], second = row[0] * b[0];
    for (unsigned long c = 1; c < n; ++c) {
      first += row[c] * a[c];
      second += row[c] * b[c];
    }
    BTimesFirst[r] = s * first;
    BTimesSecond[r] = s * second;
  }
}

void PhysicsDataHolder::TensorProduct(double* a, double* b) {
  for (unsigned long r = 0; r < nEq; ++r)
    for (unsigned long m = 0; m < n; ++m) {
      double first = 0.0, second = 0.0;
      for (unsigned long k = 0; k < n; ++k) {
        // With n = 2, r = 1, k = 0 and m = 1 this reads DB[5]. No factor s enters here, unlike in
        // MatrixProduct.
        const double d = DB[(r * n + k) * n + m];
        first += a[k] * d;
        second += b[k] * d;
      }
      DBTimesFirst[r * n + m] = first;
      DBTimesSecond[r * n + m] = second;
    }
}

#include "numerics/ode/FixedLengthVectorOps.h"

#include <cmath>

#include <nvector/nvector_serial.h>

namespace {

// The operations of the serial library (nvector_serial.c of SUNDIALS 6),
// case by case, over N components. Components are read and written one
// index after the other, as the library's loops do, so that a result vector
// that is also an operand (z == x, z == y) behaves as it does there.
template <std::size_t N>
struct Ops {
  static double* at(N_Vector v) { return NV_DATA_S(v); }

  // y <- a x + y.
  static void axpy(sunrealtype a, N_Vector x, N_Vector y) {
    double const* xd = at(x);
    double* yd = at(y);
    if (a == 1.0) {
      for (std::size_t i = 0; i < N; ++i) yd[i] += xd[i];
      return;
    }
    if (a == -1.0) {
      for (std::size_t i = 0; i < N; ++i) yd[i] -= xd[i];
      return;
    }
    for (std::size_t i = 0; i < N; ++i) yd[i] += a * xd[i];
  }

  static void linearSum(sunrealtype a, N_Vector x, sunrealtype b, N_Vector y, N_Vector z) {
    if (b == 1.0 && z == y) {
      axpy(a, x, y);
      return;
    }
    if (a == 1.0 && z == x) {
      axpy(b, y, x);
      return;
    }
    double* zd = at(z);
    if (a == 1.0 && b == 1.0) {
      double const *xd = at(x), *yd = at(y);
      for (std::size_t i = 0; i < N; ++i) zd[i] = xd[i] + yd[i];
      return;
    }
    bool test = false;
    if ((test = (a == 1.0 && b == -1.0)) || (a == -1.0 && b == 1.0)) {
      // z = v2 - v1.
      double const* v1 = at(test ? y : x);
      double const* v2 = at(test ? x : y);
      for (std::size_t i = 0; i < N; ++i) zd[i] = v2[i] - v1[i];
      return;
    }
    if ((test = (a == 1.0)) || b == 1.0) {
      // z = c v1 + v2.
      double const c = test ? b : a;
      double const* v1 = at(test ? y : x);
      double const* v2 = at(test ? x : y);
      for (std::size_t i = 0; i < N; ++i) zd[i] = (c * v1[i]) + v2[i];
      return;
    }
    if ((test = (a == -1.0)) || b == -1.0) {
      // z = c v1 - v2.
      double const c = test ? b : a;
      double const* v1 = at(test ? y : x);
      double const* v2 = at(test ? x : y);
      for (std::size_t i = 0; i < N; ++i) zd[i] = (c * v1[i]) - v2[i];
      return;
    }
    double const *xd = at(x), *yd = at(y);
    if (a == b) {
      for (std::size_t i = 0; i < N; ++i) zd[i] = a * (xd[i] + yd[i]);
      return;
    }
    if (a == -b) {
      for (std::size_t i = 0; i < N; ++i) zd[i] = a * (xd[i] - yd[i]);
      return;
    }
    for (std::size_t i = 0; i < N; ++i) zd[i] = (a * xd[i]) + (b * yd[i]);
  }

  // The two fused operations that CVODE calls at every step, computed as
  // the library's generic N_VLinearCombination and N_VScaleAddMulti (in
  // nvector.c) compute them for a vector without fused operations, with the
  // same operations in the same order; here without the library's calls
  // through the operation table for each term.
  //
  // z = c0 X0 + ... : z <- c0 X0, then for i >= 1 the linear sum
  // (ci, Xi, 1, z, z), which is the axpy z <- ci Xi + z.
  static int linearCombination(int nvec, sunrealtype* c, N_Vector* X, N_Vector z) {
    scale(c[0], X[0], z);
    for (int i = 1; i < nvec; ++i) axpy(c[i], X[i], z);
    return 0;
  }

  // Zi = ai x + Yi: the linear sum (ai, x, 1, Yi, Zi) for each i.
  static int scaleAddMulti(int nvec, sunrealtype* a, N_Vector x, N_Vector* Y, N_Vector* Z) {
    for (int i = 0; i < nvec; ++i) linearSum(a[i], x, 1.0, Y[i], Z[i]);
    return 0;
  }

  static void scale(sunrealtype c, N_Vector x, N_Vector z) {
    double* zd = at(z);
    if (z == x) {
      for (std::size_t i = 0; i < N; ++i) zd[i] *= c;
      return;
    }
    double const* xd = at(x);
    if (c == 1.0) {
      for (std::size_t i = 0; i < N; ++i) zd[i] = xd[i];
    } else if (c == -1.0) {
      for (std::size_t i = 0; i < N; ++i) zd[i] = -xd[i];
    } else {
      for (std::size_t i = 0; i < N; ++i) zd[i] = c * xd[i];
    }
  }

  static sunrealtype weightedSquareSum(N_Vector x, N_Vector w) {
    double const *xd = at(x), *wd = at(w);
    double sum = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
      double const product = xd[i] * wd[i];
      sum += product * product;
    }
    return sum;
  }

  // sqrt(sum / N), zero for a sum that is not positive.
  static sunrealtype weightedRmsNorm(N_Vector x, N_Vector w) {
    double const mean = weightedSquareSum(x, w) / static_cast<double>(static_cast<sunindextype>(N));
    return mean <= 0.0 ? 0.0 : std::sqrt(mean);
  }

  static void abs(N_Vector x, N_Vector z) {
    double const* xd = at(x);
    double* zd = at(z);
    for (std::size_t i = 0; i < N; ++i) zd[i] = std::fabs(xd[i]);
  }

  static void constant(sunrealtype c, N_Vector z) {
    double* zd = at(z);
    for (std::size_t i = 0; i < N; ++i) zd[i] = c;
  }

  static void inverse(N_Vector x, N_Vector z) {
    double const* xd = at(x);
    double* zd = at(z);
    for (std::size_t i = 0; i < N; ++i) zd[i] = 1.0 / xd[i];
  }
};

}  // namespace

template <std::size_t N>
void FixedLengthVectorOps<N>::install(N_Vector v) {
  N_Vector_Ops ops = v->ops;
  ops->nvlinearsum = &Ops<N>::linearSum;
  ops->nvscale = &Ops<N>::scale;
  ops->nvwrmsnorm = &Ops<N>::weightedRmsNorm;
  ops->nvwsqrsumlocal = &Ops<N>::weightedSquareSum;
  ops->nvabs = &Ops<N>::abs;
  ops->nvconst = &Ops<N>::constant;
  ops->nvinv = &Ops<N>::inverse;
  ops->nvlinearcombination = &Ops<N>::linearCombination;
  ops->nvscaleaddmulti = &Ops<N>::scaleAddMulti;
}

template struct FixedLengthVectorOps<2>;

/*
 * Runs Newton's iteration in place on the caller's vector, tracing to standard error on two debug
 * channels, one for the outcome and one for each round. The template is instantiated for two
 * dimensions.
 */
#include "numerics/NewtonMethod.h"

#include <iostream>

#include "helia/Debug.h"
#include "numerics/basics/LinearAlgebra.h"
#include "numerics/NumericsChannels.h"

template <std::size_t N>
bool NewtonMethod<N>::make(VecMat::FixedVector<double, N>& u) const {
  bool const trace = Debug::debugging(NumericsChannels::newtonMethod);
  bool const traceIterations = Debug::debugging(NumericsChannels::newtonMethodIteration);
  if (trace)
    std::cerr << "NewtonMethod<" << N << ">::make(): reltol = " << reltol_ << ", zerotol = " << zerotol_ << '\n';
  typename Jet<N, N>::DVecM f;
  typename Jet<N, N>::Jacobian J;
  typename Jet<N, N>::Hessians D2f;
  VecMat::FixedVector<double, N> d;  // kept across rounds: a singular solve leaves it
  for (unsigned long i = 0;; ++i) {
    // The limit is tested before the evaluation: a limit of 0 returns false with u untouched, and
    // the residual after the last allowed step is not examined.
    if (i >= maxIterations_) {
      if (trace) std::cerr << "Newton iteration did not converge\n";
      return false;
    }
    jet_.evaluate(f, J, D2f, u, 1);
    if (traceIterations) std::cerr << "i = " << i << '\n' << "u = " << u << '\n' << "f = " << f << '\n';
    if (VecMat::norm(f) < zerotol_) {
      if (traceIterations) std::cerr << "f is zero within tolerance\n";
      return true;
    }
    VecMat::solve(J, f, d);
    if (traceIterations) std::cerr << "df = " << J << '\n' << "delta_u = " << d << '\n';
    u -= d;
    // The step is compared with the updated u: for reltol_ = 1e-6 and |u| = 100, a step shorter
    // than 1e-4 ends the iteration. When u lands exactly on zero this test cannot hold, and the
    // residual test of the next round decides.
    if (VecMat::norm(d) < reltol_ * VecMat::norm(u)) {
      if (trace)
        std::cerr << "delta_u is zero within relative tolerance " << reltol_ << '\n' << "u = " << u << '\n';
      return true;
    }
  }
}

template class NewtonMethod<2>;

/*
 * Evaluates the law at the first two coordinates only; the third, the speed, passes through
 * unchanged as the last component.
 */
#include "riemann/expression/EquationPreDefinedSpeed.h"

void EquationPreDefinedSpeed<2>::evaluate(VecMat::FixedVector<double, 5>& out,
                                          VecMat::FixedVector<double, 3> const& x) const {
  VecMat::FixedVector<double, 2> G, F;
  accumulationAndFlux(law_, VecMat::makeVector(x[0], x[1]), G, F);
  out = VecMat::makeVector(G[0], G[1], F[0], F[1], x[2]);
}

/*
 * Computes accumulation and flux in one call, then packs them into a single node vector.
 */
#include "riemann/expression/Equation.h"

void Equation<2>::evaluate(VecMat::FixedVector<double, 4>& out, VecMat::FixedVector<double, 2> const& U) const {
  VecMat::FixedVector<double, 2> G, F;
  accumulationAndFlux(law_, U, G, F);
  out = VecMat::makeVector(G[0], G[1], F[0], F[1]);
}

/*
 * Appends a characteristic speed, found from the law's Jacobians at the state, to the accumulation
 * and flux.
 */
#include "riemann/expression/EquationSpeed.h"

#include "numerics/basics/EigenProblem.h"

void EquationSpeed<2>::evaluate(VecMat::FixedVector<double, 5>& out, VecMat::FixedVector<double, 2> const& U) const {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  // The eigenvalue solve below reads DF and DG, so G and F alone would not do.
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  Eigenvalue lambda;
  EigenProblem<2>().find_eigenvalue(DF, DG, family_, lambda);
  out = VecMat::makeVector(G[0], G[1], F[0], F[1], lambda.real);
}

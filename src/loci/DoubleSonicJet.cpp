/*
 * Evaluates the double sonic equations directly from the law, solving an eigenvalue problem at
 * each of the two states.
 */
#include "loci/DoubleSonicJet.h"

#include <cmath>
#include <stdexcept>

#include "numerics/basics/EigenProblem.h"

void DoubleSonicJet::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& x, unsigned order) const {
  using DVec = ConsLaw<2>::DVec;
  ConsLaw<2>::DMat DGL, DFL, DGR, DFR;
  ConsLaw<2>::Hessians D2G, D2F;
  DVec GL, FL, GR, FR;
  DVec const UL = VecMat::makeVector(x[0], x[1]);
  DVec const UR = VecMat::makeVector(x[2], x[3]);
  law_.evaluate(GL, DGL, D2G, FL, DFL, D2F, UL, 1);
  law_.evaluate(GR, DGR, D2G, FR, DFR, D2F, UR, 1);
  Eigenvalue left, right;
  EigenProblem<2> const problem;
  problem.find_eigenvalue(DFL, DGL, leftFamily_, left);
  problem.find_eigenvalue(DFR, DGR, rightFamily_, right);
  double const a = left.real, g = right.real, h = right.imag;
  for (std::size_t k = 0; k < 2; ++k) value[k] = FR[k] - FL[k] - g * (GR[k] - GL[k]);
  // The sign makes |h| add to the gap instead of cancelling it: g - a = -0.5 with |h| = 0.5 gives
  // -1, where a plain sum would give a false zero.
  double const sigma = g - a > 0 ? 1.0 : -1.0;
  value[2] = (g - a) + sigma * std::fabs(h);
  if (order != 0) throw std::logic_error("not implemented");
}

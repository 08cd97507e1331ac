#include "numerics/conslaw/EigenvalueGradientJet.h"

#include <cmath>
#include <vector>

#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/LinearAlgebra.h"

namespace {
// Below this, l DG r counts as zero: the eigenvalue's gradient is then taken
// from the characteristic polynomial instead of the eigenvectors.
constexpr double NORMALISATION_FLOOR = 1e-8;
}  // namespace

void EigenvalueGradientJet<2>::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& x, unsigned) const {
  using Mat = VecMat::FixedMatrix<double, 2, 2>;
  VecMat::FixedVector<double, 2> G, F;
  Mat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, x, 2);

  std::vector<Eigenpair<2>> pairs;
  EigenProblem<2>().find_eigenpairs(DF, DG, pairs);
  Eigenpair<2> const& ep = pairs.at(static_cast<std::size_t>(family_));
  double const lambda = ep.eigenvalue.real;
  VecMat::FixedVector<double, 2> const& r = ep.rightReal;
  VecMat::FixedVector<double, 2> const& l = ep.leftReal;
  double const b = l * (DG * r);

  for (std::size_t k = 0; k < 2; ++k) {
    Mat const dDF = jacobianDerivative(D2F, k);
    Mat const dDG = jacobianDerivative(D2G, k);
    if (ep.eigenvalue.imag == 0.0 && std::fabs(b) > NORMALISATION_FLOOR) {
      value[k] = l * ((dDF + (-lambda) * dDG) * r) / b;
    } else {
      // d/dx_k tr(adj(DG) DF) = tr(adj(DG) d_k DF + adj(d_k DG) DF): the
      // adjugate of a 2x2 matrix is linear in it.
      Mat adjDG, adjdDG;
      VecMat::adjugate(DG, adjDG);
      VecMat::adjugate(dDG, adjdDG);
      Mat const t = adjDG * dDF + adjdDG * DF;
      value[k] = t(0, 0) + t(1, 1);
    }
  }
}

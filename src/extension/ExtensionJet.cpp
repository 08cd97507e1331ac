/*
 * Evaluates the extension residual directly from the law at a state V and a curve parameter s,
 * with first derivatives when refinement is on. The parameter is turned into a base curve point U,
 * the law is evaluated at U and V, and the side decides which of the two supplies the
 * characteristic speed. The parameter derivative then follows by the chain rule through the slope
 * of the curve's segment.
 */
#include "extension/ExtensionJet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numerics/basics/EigenProblem.h"
#include "numerics/conslaw/EigenvalueGradientJet.h"

ExtensionJet::ExtensionJet(ConsLaw<2> const& law, Curve<2> const& curve, Family family, CharacteristicSide side,
                           bool refine)
    : Jet<3, 2>(refine ? 1 : 0), law_(law), curve_(curve), family_(family), side_(side), refine_(refine) {}

VecMat::FixedVector<double, 2> ExtensionJet::slope(Curve<2> const& curve, double s) {
  std::size_t const n = curve.vCurve_.size();
  if (n < 2) return VecMat::FixedVector<double, 2>(0.0);
  double const h = 1.0 / static_cast<double>(n - 1);
  // With 5 vertices h is 0.25, so s = 0.6 falls in segment 2 and the slope is 4 (C3 - C2). At s =
  // 1 the floor gives 4, which the next line lowers to 3, the last segment.
  std::size_t i = static_cast<std::size_t>(std::floor(std::clamp(s, 0.0, 1.0) / h));
  i = std::min(i, n - 2);
  return (1.0 / h) * (curve.vCurve_[i + 1] - curve.vCurve_[i]);
}

void ExtensionJet::evaluate(DVecM& value, Jacobian& D, Hessians&, DVecN const& x, unsigned order) const {
  using DVec = ConsLaw<2>::DVec;
  using DMat = ConsLaw<2>::DMat;
  double const s = std::clamp(x[2], 0.0, 1.0);
  DVec U;
  curve_.evaluate(U, VecMat::FixedVector<double, 1>(s));
  DVec const V = VecMat::makeVector(x[0], x[1]);
  bool const interior = side_ == CharacteristicSide::Interior;
  DVec GU, FU, GV, FV;
  DMat DGU, DFU, DGV, DFV;
  ConsLaw<2>::Hessians H1, H2;
  // The point whose speed is used needs its first derivatives; both do for
  // the refinement.
  unsigned const needU = (!interior || order >= 1) ? 1 : 0;
  unsigned const needV = (interior || order >= 1) ? 1 : 0;
  law_.evaluate(GU, DGU, H1, FU, DFU, H2, U, needU);
  law_.evaluate(GV, DGV, H1, FV, DFV, H2, V, needV);
  Eigenvalue lambda;
  if (interior) EigenProblem<2>().find_eigenvalue(DFV, DGV, family_, lambda);
  else EigenProblem<2>().find_eigenvalue(DFU, DGU, family_, lambda);
  double const l = lambda.real;
  for (std::size_t i = 0; i < 2; ++i) value[i] = FV[i] - FU[i] - l * (GV[i] - GU[i]);
  if (order == 0) return;
  // The value is already set when this throws.
  if (!refine_) throw std::logic_error("not implemented");
  DVec const dU = slope(curve_, s);
  double dl = 0.0;
  // On the Interior side the speed depends on V and not on s, so dl stays 0.
  if (!interior) {
    EigenvalueGradientJet<2> gradient(law_, family_);
    DVec g;
    gradient.Jet<2, 2>::evaluate(g, U);
    dl = g[0] * dU[0] + g[1] * dU[1];
  }
  for (std::size_t i = 0; i < 2; ++i) {
    for (std::size_t j = 0; j < 2; ++j) D(i, j) = DFV(i, j) - l * DGV(i, j);
    double ds = 0.0;
    for (std::size_t j = 0; j < 2; ++j) ds -= (DFU(i, j) - l * DGU(i, j)) * dU[j];
    ds -= dl * (GV[i] - GU[i]);
    D(i, 2) = ds;
  }
  if (order >= 2) throw std::logic_error("not implemented");
}

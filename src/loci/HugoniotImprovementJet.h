#pragma once
// The Rankine-Hugoniot equations F(U) - F(U0) = s (G(U) - G(U0)) written for
// a Newton iteration that moves a contour point along one grid line: one
// coordinate of U (the fixed index a) is held at the fixed value, and the
// unknown vector u carries the free coordinate of U and, in slot a, the
// speed s. So two equations in two unknowns:
//
//   U = u with U[a] = fixed value,  s = u[a],
//   value    = (F(U) - F(U0)) - s (G(U) - G(U0)),
//   Jacobian = DF(U) - s DG(U), column a replaced by -(G(U) - G(U0)).
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class HugoniotImprovementJet;

template <>
class HugoniotImprovementJet<2> : public Jet<2, 2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using DMat = VecMat::FixedMatrix<double, 2, 2>;
  using Jet<2, 2>::evaluate;

  // Evaluates G(U0) and F(U0) once.
  HugoniotImprovementJet(ConsLaw<2> const& law, DVec const& refState);
  // With G(U0) and F(U0) given.
  HugoniotImprovementJet(ConsLaw<2> const& law, DVec const& refState, DVec const& G0, DVec const& F0)
      : Jet<2, 2>(2), law_(law), refState_(refState), G0_(G0), F0_(F0) {}

  // Order 2 or more writes value and Jacobian and throws std::logic_error
  // "not implemented".
  void evaluate(DVec& y, Jacobian& Dy, Hessians& D2y, DVec const& u, unsigned order) const override;

  ConsLaw<2> const& law_;
  DVec const& refState_;
  double fixedValue_ = 0.0;
  std::size_t fixedIndex_ = 0;

private:
  DVec G0_, F0_;
};

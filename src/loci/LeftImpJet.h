#pragma once
// The Rankine-Hugoniot equation at a given speed s between a state U and a
// reference pair of accumulation and flux values:
//   value = (F(U) - F_ref) - s (G(U) - G_ref),  Jacobian = DF(U) - s DG(U).
// The holder sets the public reference values and speed before evaluating.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ShockExpression.h"

template <std::size_t N>
class LeftImpJet;

template <>
class LeftImpJet<2> : public Jet<2, 2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Jet<2, 2>::evaluate;

  explicit LeftImpJet(ConsLaw<2> const& law) : Jet<2, 2>(2), law_(law), shockExpression_(law) {}

  // The second-derivative output is never written.
  void evaluate(DVec& y, Jacobian& Dy, Hessians& D2y, DVec const& U, unsigned order) const override;

  ConsLaw<2> const& law_;
  DVec state_{0.0};
  double speed_ = 0.0;
  double extra_ = 0.0;
  DVec Gref_{0.0};
  DVec Fref_{0.0};
  ShockExpression<2> shockExpression_;
};

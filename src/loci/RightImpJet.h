#pragma once
// The two conditions that a state U lies on the Hugoniot locus of a
// reference pair of accumulation and flux values and that the shock speed s
// (the Rankine-Hugoniot speed of the pair) is a characteristic speed at U:
//   value_1 = dF_2 dG_1 - dF_1 dG_2,  value_2 = det(s DG(U) - DF(U)),
// with dG = G(U) - G_ref, dF = F(U) - F_ref. The Jacobian needs the law's
// second derivatives.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class RightImpJet;

template <>
class RightImpJet<2> : public Jet<2, 2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Jet<2, 2>::evaluate;

  explicit RightImpJet(ConsLaw<2> const& law) : Jet<2, 2>(2), law_(law) {}

  // The second-derivative output is never written.
  void evaluate(DVec& y, Jacobian& Dy, Hessians& D2y, DVec const& U, unsigned order) const override;

  ConsLaw<2> const& law_;
  DVec state_{0.0};
  double extra_ = 0.0;
  DVec Gref_{0.0};
  DVec Fref_{0.0};
};

#pragma once
// The slope s = r2 / r1 of the right eigenvector r of one characteristic
// family (the family of det(DF - lambda DG) = 0: Slow the smaller root,
// any other family the larger). Its level curves are the curves along
// which the family's eigendirection is constant. Where the speeds form a
// complex pair the slope is a quiet NaN; where r1 = 0 it is infinite.
//
// The jet has no derivatives (mark 0; asking for them throws
// std::logic_error "not implemented" after the value is written).
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"
#include "riemann/contour/LevelCurvesJet.h"

// The slope of the family's eigenvector of the pencil (DF, DG).
double actual_evaluate(ConsLaw<2>::DMat const& DG, ConsLaw<2>::DMat const& DF, Family family);

class ConstEigenDirJet : public LevelCurvesJet {
public:
  using Jet<2, 1>::evaluate;

  ConstEigenDirJet(ConsLaw<2> const& law, Family const& family) : LevelCurvesJet(0), law_(law), family_(family) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& U, unsigned order) const override;

private:
  ConsLaw<2> const& law_;
  Family const& family_;
};

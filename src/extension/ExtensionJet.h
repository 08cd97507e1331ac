#pragma once
// The extension residual as a jet over (V1, V2, s): with U = C(s) the base
// curve's point at parameter s and lambda the family's characteristic speed
// at W (W = U for the side Curve, W = V for the side Interior),
//
//   R(V, s) = F(V) - F(U) - lambda(W) (G(V) - G(U)).
//
// First derivatives (only with the refinement switch on): the state
// columns are DF(V) - lambda DG(V) with lambda held fixed; the parameter
// column is the derivative through the base curve,
//
//   dR/ds = -(DF(U) - lambda DG(U)) U'(s) - [side Curve] (G(V) - G(U)) (grad lambda(U) . U'(s)),
//
// U'(s) the slope of the curve's segment at s. Second derivatives are not
// given. The jet reads the law and the curve only: the contour calls it
// from several threads.
#include "concept/Curve.h"
#include "concept/Jet.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/Enums.h"

class ExtensionJet : public Jet<3, 2> {
public:
  using Jet<3, 2>::evaluate;

  ExtensionJet(ConsLaw<2> const& law, Curve<2> const& curve, Family family, CharacteristicSide side, bool refine);

  // Order 1 with the switch off, or order 2, throws std::logic_error "not
  // implemented" (order 2 after the first derivatives).
  void evaluate(DVecM& value, Jacobian& D, Hessians& D2, DVecN const& x, unsigned order) const override;

  // The slope dC/ds of a polygonal curve at s (the right segment at a
  // vertex, the last segment at s = 1).
  static VecMat::FixedVector<double, 2> slope(Curve<2> const& curve, double s);

private:
  ConsLaw<2> const& law_;
  Curve<2> const& curve_;
  Family family_;
  CharacteristicSide side_;
  bool refine_;
};

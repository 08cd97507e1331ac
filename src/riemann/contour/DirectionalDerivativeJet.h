#pragma once
// The derivative of a family's characteristic speed along its own right
// eigenvector, as a scalar field of the state: its zero set is the family's
// inflection locus, where genuine nonlinearity is lost and a rarefaction
// curve must stop.
//
// With lambda, r, l an eigenvalue and its right and left eigenvectors of the
// pencil (DF, DG) (DF r = lambda DG r, l DF = lambda l DG), differentiating
// DF r = lambda DG r along r and multiplying by l gives
//
//   l . (D2F - lambda D2G)(r, r) = (grad lambda . r) (l DG r),
//
// so the value below is the directional derivative of lambda up to the
// positive factor l DG r (1 with the eigenvectors of EigenProblem<2>).
// r is first turned so that it does not point against the reference
// direction; l turns with it, so the value changes sign exactly where r
// flips and its zero set does not depend on the direction.
//
// Where the speeds form a complex pair the value is the derivative along r
// of tr(adj(DG) DF), which is det(DG) times the sum of the two speeds, and
// a warning is written: the contour engine still receives a number.
//
// Only the value is given: an evaluation that asks for derivatives writes
// the value and then throws std::logic_error "not implemented". The
// derivative-order mark stays 0, so the cell solver never asks.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class DirectionalDerivativeJet;

template <>
class DirectionalDerivativeJet<2> : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;

  // Keeps the three references: the owner may change the direction and the
  // family between evaluations (a rarefaction orbit passes its current
  // direction).
  DirectionalDerivativeJet(ConsLaw<2> const& law, VecMat::FixedVector<double, 2> const& direction,
                           Family const& family)
      : Jet<2, 1>(0), law_(law), direction_(direction), family_(family) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& U, unsigned order) const override;

private:
  ConsLaw<2> const& law_;
  VecMat::FixedVector<double, 2> const& direction_;
  Family const& family_;
};

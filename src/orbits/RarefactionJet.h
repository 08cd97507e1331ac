#pragma once
// The field of a rarefaction curve: the unit right eigenvector of one
// family of the conservation law, turned so that it does not point against
// a reference direction (the owner's current direction of travel). The
// eigenvector has no sign of its own, so without the orientation an orbit
// would reverse wherever the eigenproblem's choice of sign flips.
//
// Only the value is given: asked for derivatives, the jet computes the
// value and throws std::logic_error "not implemented", so rarefaction
// orbits need an integrator choice that asks the field for values only.
#include "concept/Jet.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"

class RarefactionJet : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;

  // Keeps the three references; the owner changes the direction between
  // steps.
  RarefactionJet(ConsLaw<2> const& law, VecMat::FixedVector<double, 2> const& direction, Family const& family)
      : Jet<2, 2>(0), law_(law), direction_(direction), family_(family) {}

  void evaluate(DVecM& r, Jacobian& Dr, Hessians& D2r, DVecN const& U, unsigned order) const override;

private:
  ConsLaw<2> const& law_;
  VecMat::FixedVector<double, 2> const& direction_;
  Family const& family_;
};

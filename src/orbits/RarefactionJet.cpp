/*
 * Asks the eigenproblem afresh for the vector at every state.
 */
#include "orbits/RarefactionJet.h"

#include <stdexcept>

#include "numerics/conslaw/EigenvaluesExpression.h"

void RarefactionJet::evaluate(DVecM& r, Jacobian&, Hessians&, DVecN const& U, unsigned order) const {
  Eigenpair<2> ep;
  EigenvaluesExpression<2>(law_).get(U, ep, family_);
  r = ep.rightReal;
  // A product of zero keeps the eigenproblem's own sign.
  if (r * direction_ < 0) r = -1.0 * r;
  if (order > 0) throw std::logic_error("not implemented");
}

/*
 * Points the factory's equilibria at a given state and makes their selected result before
 * verifiers need it.
 */
#include "riemann/wavecurve/ProfileVerifierInputs.h"

#include <memory>

#include "orbits/StandaloneEquilibria.h"

void ProfileVerifierInputs::prepareLoci(VecMat::FixedVector<double, 2> const& state) const {
  auto const equilibria = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(factory.create("Equilibria"));
  // A null result or one of another type ends the call silently, with nothing prepared.
  if (!equilibria) return;
  equilibria->selector.setRefState(state);
  equilibria->selector.selectorResult.make();
}

#include "orbits/connections/SSConnectionSearch.h"

#include "helia/ErrorLines.h"

void SSConnectionSearch<2>::make() {
  connection_.status_ = TransitionalStatus::BisectionIsNotPossible;
  connection_.makeSearch();
  // A search without a bracket (no guess on a transitional branch, or no
  // change of side along it) is an outcome, not a fault.
  if (connection_.status_ != TransitionalStatus::BisectionIsPossible)
    ErrorLines::warning("SSConnectionSearch<N>::make(): no bracket found: bisection is not possible\n");
}

std::string const& SSConnectionSearch<2>::name() const {
  static std::string const text = "SSConnectionSearch";
  return text;
}

plenar::GeomObj SSConnectionSearch<2>::geomObj(plenar::Space const& space) const {
  return connection_.bracketGeomObj(space);
}

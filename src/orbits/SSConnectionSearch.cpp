/*
 * Runs the connection's search and draws its bracket.
 */
#include "orbits/SSConnectionSearch.h"

void SSConnectionSearch<2>::make() {
  // Set before the search, so that an earlier run's status does not carry over into it.
  connection_.status_ = TransitionalStatus::BisectionIsNotPossible;
  connection_.makeSearch();
}

std::string const& SSConnectionSearch<2>::name() const {
  static std::string const text = "SSConnectionSearch";
  return text;
}

plenar::GeomObj SSConnectionSearch<2>::geomObj(plenar::Space const& space) const {
  return connection_.bracketGeomObj(space);
}

#include "orbits/connections/SSBisectionResult.h"

#include "helia/ErrorLines.h"
#include "helia/ScopedValue.h"
#include "settings/EnumIO.h"

void SSBisectionResult<2>::make() {
  connection_.readTolerances();
  connection_.eigenvectorsSteps_.clear();
  connection_.manifoldSteps_.clear();
  bool const bracket = connection_.status_ == TransitionalStatus::BisectionIsPossible;
  {
    ScopedValue<bool> const recording(connection_.recordSteps_, true);
    connection_.makeBisection();
  }
  connection_.manifold().keepOrbits_ = true;
  // Without a bracket the bisection has nothing to halve; a bisection that
  // ends without the connecting orbit is an outcome of the search as well.
  if (!bracket)
    ErrorLines::warning("SSBisectionResult<N>::make(): bisection is not possible: the search step found no bracket\n");
  else if (connection_.status_ != TransitionalStatus::TransitionalOrbitFound)
    ErrorLines::warning("SSBisectionResult<N>::make(): connecting orbit not found, status = ", connection_.status_,
                        '\n');
}

std::string const& SSBisectionResult<2>::name() const {
  static std::string const text = "SSBisectionResult";
  return text;
}

plenar::GeomObj SSBisectionResult<2>::geomObj(plenar::Space const& space) const {
  return connection_.geomObj(space);
}

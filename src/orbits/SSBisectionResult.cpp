/*
 * Runs the connection's bisection from emptied step lists, with the tolerances read just before,
 * and draws the connection itself.
 */
#include "orbits/SSBisectionResult.h"

#include "ScopedValue.h"

void SSBisectionResult<2>::make() {
  connection_.readTolerances();
  connection_.eigenvectorsSteps_.clear();
  connection_.manifoldSteps_.clear();
  {
    // Recording is on for this block only, so the bisection must run inside it.
    ScopedValue<bool> const recording(connection_.recordSteps_, true);
    connection_.makeBisection();
  }
  connection_.manifold().keepOrbits_ = true;
}

std::string const& SSBisectionResult<2>::name() const {
  static std::string const text = "SSBisectionResult";
  return text;
}

plenar::GeomObj SSBisectionResult<2>::geomObj(plenar::Space const& space) const {
  return connection_.geomObj(space);
}

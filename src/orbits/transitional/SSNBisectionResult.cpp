/*
 * Runs a single method on the shared connection with recording switched on, bypassing the
 * connection's own make and its fallback from one method to the other.
 */
#include "orbits/transitional/SSNBisectionResult.h"

#include "helia/ScopedValue.h"

void SSNBisectionResult<2>::make() {
  ScopedValue<bool> const recording(connection_.recordConnections_, true);
  if (method_ == Method::SSN)
    connection_.makeUsingSSNMethod();
  else
    connection_.makeUsingSSMethod();
}

std::string const& SSNBisectionResult<2>::name() const {
  static std::string const ssn = "SSNBisectionResult";
  static std::string const ss = "SSNBisectionSSResult";
  return method_ == Method::SSN ? ssn : ss;
}

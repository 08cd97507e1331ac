#pragma once
// The SS method of a saddle to saddle-node search run by hand (see
// SSNBisectionResult).
#include "orbits/transitional/SSNBisectionResult.h"

template <std::size_t N>
class SSNBisectionSSResult;

template <>
class SSNBisectionSSResult<2> : public SSNBisectionResult<2> {
public:
  SSNBisectionSSResult(SSNConnection<2>& connection, std::list<TransMapPoint<2>> const& points)
      : SSNBisectionResult<2>(connection, points, Method::SS) {}
};

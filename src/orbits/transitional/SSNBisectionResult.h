#pragma once
// One method of a saddle to saddle-node search run by hand, keeping every
// trial connection for the steps to draw: SSNBisectionResult runs the SSN
// method, SSNBisectionSSResult the SS method. Their picture is the
// connection's.
#include <list>
#include <string>

#include "orbits/connections/SSNConnection.h"
#include "orbits/transitional/TransMapPoint.h"

template <std::size_t N>
class SSNBisectionResult;

template <>
class SSNBisectionResult<2> : public Result {
public:
  enum class Method { SSN, SS };

  SSNBisectionResult(SSNConnection<2>& connection, std::list<TransMapPoint<2>> const& points,
                     Method method = Method::SSN)
      : connection_(connection), points_(points), method_(method) {}

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override { return connection_.geomObj(space); }

private:
  SSNConnection<2>& connection_;
  std::list<TransMapPoint<2>> const& points_;
  Method method_;
};

#pragma once
// The third step of a saddle-saddle search run by hand: the bisection of the
// bracket found by the search step, recording the eigen-directions and
// manifold branches of every trial shock for the steps result. Its picture
// is that of the connection.
#include <string>

#include "orbits/connections/SSConnectionBase.h"
#include "results/Result.h"

template <std::size_t N>
class SSBisectionResult;

template <>
class SSBisectionResult<2> : public Result {
public:
  explicit SSBisectionResult(SSConnectionBase<2>& connection) : connection_(connection) {}

  // The bisection with the tolerances configured now; the recordings of an
  // earlier bisection are dropped first, so the steps are those of this one.
  // Warns when there is no bracket to halve, or no connection in it.
  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

private:
  SSConnectionBase<2>& connection_;
};

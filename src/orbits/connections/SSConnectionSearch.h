#pragma once
// The second step of a saddle-saddle search run by hand: the bracket search
// along the curve from the point nearest to the guess, without bisection.
// Its picture is the two ends of the bracket, green when a bisection is
// possible and red otherwise.
#include <string>

#include "orbits/connections/SSConnectionBase.h"
#include "results/Result.h"

template <std::size_t N>
class SSConnectionSearch;

template <>
class SSConnectionSearch<2> : public Result {
public:
  explicit SSConnectionSearch(SSConnectionBase<2>& connection) : connection_(connection) {}

  // A search that finds no bracket reports BisectionIsNotPossible, whatever
  // an earlier step left in the status, and warns.
  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

private:
  SSConnectionBase<2>& connection_;
};

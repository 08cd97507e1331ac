#pragma once
// The first step of a saddle-saddle search run by hand: the initial shock,
// from the reference state to the point of the curve nearest to the guess,
// without any search. Its picture is the opposite state of that shock.
#include <string>

#include "orbits/connections/SSConnectionBase.h"
#include "results/Result.h"

template <std::size_t N>
class SSConnectionGuess;

template <>
class SSConnectionGuess<2> : public Result {
public:
  SSConnectionGuess(SSConnectionBase<2>& connection, ShockWave<2> const& shockWave)
      : connection_(connection), shockWave_(shockWave) {}

  // The connection's initial shock, made in its search mode (the mode the
  // user chose is back afterwards, also when the make throws).
  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

private:
  SSConnectionBase<2>& connection_;
  ShockWave<2> const& shockWave_;
};

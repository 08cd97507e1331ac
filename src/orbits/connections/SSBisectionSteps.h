#pragma once
// The last step of a saddle-saddle search run by hand: each drawing shows
// the next recorded trial of the last bisection (its manifold branches and,
// with the "Arrows" attribute, its eigen-directions) and drops it, so that
// drawing after drawing walks through the bisection.
#include <string>

#include "orbits/connections/SSConnectionBase.h"
#include "results/Result.h"

template <std::size_t N>
class SSBisectionSteps;

template <>
class SSBisectionSteps<2> : public Result {
public:
  explicit SSBisectionSteps(SSConnectionBase<2>& connection) : connection_(connection) {}

  void make() override;
  std::string const& name() const override;
  // The first recorded trial, which is then removed; without one a warning
  // and an empty scene.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // The same warning or removal without the picture.
  void drawnUnseen(plenar::Space const& space) const override;

private:
  // Whether a trial is recorded; without one the warning.
  bool stepLeft() const;
  void dropStep() const;

  SSConnectionBase<2>& connection_;
};

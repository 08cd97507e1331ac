#pragma once
// Draws the trial connections kept by the last recorded saddle to
// saddle-node search one by one: each drawing shows the first kept trial
// (its own picture) and then drops it. With none left it
// warns and draws nothing.
#include <string>

#include "orbits/connections/SSNConnection.h"

template <std::size_t N>
class SSNBisectionSteps;

template <>
class SSNBisectionSteps<2> : public Result {
public:
  explicit SSNBisectionSteps(SSNConnection<2>& connection) : connection_(connection) {}

  void make() override {}
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // The same warning or removal without the picture.
  void drawnUnseen(plenar::Space const& space) const override;

private:
  // Whether a trial is kept; without one the warning.
  bool stepLeft() const;

  SSNConnection<2>& connection_;
};

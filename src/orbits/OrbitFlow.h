#pragma once
// A grid flow of orbits: each seed yields its forward and then its backward
// orbit, integrated with one orbit object reused for every seed. An arrow
// head marks every third newly crossed cell over the whole flow.
#include <cstdint>

#include "orbits/Flow.h"
#include "orbits/Orbit.h"

template <std::size_t N>
class OrbitFlow;

template <>
class OrbitFlow<2> : public Flow<2> {
public:
  OrbitFlow(Grid<2> const& grid, UVec const& resolution, OrbitConfig<2> const& config, Orbit<2>& orbit);

  void make() override;
  void make_curve(DVec const& seed, Curves& curves) override;
  void make_onGridCellEntry(DVec const& point, DVec const& previousPoint, unsigned long curveIndex) override;
  // Integrates the orbit from the seed in one time direction and appends its
  // points to curves.
  virtual void make_one_side_orbit(DVec const& seed, bool backward, Curves& curves);

  std::uint64_t cellEntryCount() const { return cellEntryCount_; }

protected:
  double const& stepSize_;
  Orbit<2>& orbit_;
  std::uint64_t cellEntryCount_ = 0;
};

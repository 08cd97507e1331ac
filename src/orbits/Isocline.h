#pragma once
// The isocline of one component of the viscous-profile field: where that
// component vanishes, orbits move vertically (component 0) or horizontally
// (component 1). Contoured anew from the current reference state and speed
// at every make.
#include <cstdint>
#include <list>

#include "orbits/ProfileODEJet.h"
#include "numerics/basics/Grid.h"
#include "results/Result.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class Isocline;

template <>
class Isocline<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  Isocline(ProfileODEJet<2>& jet, Grid<2> const& grid, std::uint64_t const& component,
           ParallelMode const& parallelMode);

  // An index other than 0 or 1 gives a warning line on standard error and
  // no curve.
  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  std::list<std::list<DVec>> const& curves() const { return curves_; }

private:
  ProfileODEJet<2>& jet_;
  Grid<2> const& grid_;
  std::uint64_t const& component_;
  ParallelMode const& parallelMode_;
  std::list<std::list<DVec>> curves_;
};

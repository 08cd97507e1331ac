#pragma once
// Adds a sample at every node of a grid over a box to the transitional
// map. The nodes (i0, i1) are visited column by column in a serpentine
// (i1 downwards for even i0, upwards for odd i0) and each is put at the
// front of the list, so consecutive samples are grid neighbours and every
// search of the map starts from a neighbour's connection. Stored under the
// line that adds it, "Add Transitional Grid" (the corners are the grid's,
// in the copy); JSON {"grid_", "boundary_"}. Its picture is every sample.
#include <list>
#include <string>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"

template <std::size_t N>
class AddTransitionalGrid;

template <>
class AddTransitionalGrid<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using GPoint = Grid<2>::GPoint;

  AddTransitionalGrid(std::list<TransMapPoint<2>>& points, DVec const& upper, DVec const& lower,
                      GPoint const& nPoints, GPoint const& offsets, Sense const& sense)
      : points_(points), sense_(sense), boundary_(lower, upper, Shape::Rectangular),
        grid_(boundary_, nPoints, offsets) {}
  AddTransitionalGrid(AddTransitionalGrid const&) = default;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  Boundary<2>& boundary() { return boundary_; }
  // The grid's corners are those of the work area built on it.
  Grid<2>& grid() { return grid_; }

private:
  std::list<TransMapPoint<2>>& points_;
  Sense const& sense_;
  Boundary<2> boundary_;
  Grid<2> grid_;
};

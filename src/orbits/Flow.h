#pragma once
// A grid flow: integral curves of a field spread evenly over a grid. Curves
// start from the centres of cells that no earlier curve crossed, visited
// row by row, and each curve marks the cells it passes through, until every
// cell is crossed.
#include <cstddef>
#include <list>
#include <vector>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "orbits/ArrowSetup.h"
#include "results/MultiSpaceResult.h"

template <std::size_t N>
class Flow;

template <>
class Flow<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using UVec = VecMat::FixedVector<unsigned long, 2>;
  using Curve = std::list<DVec>;
  using Curves = std::list<Curve>;

  Flow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary);
  Flow(Flow const&) = delete;
  Flow& operator=(Flow const&) = delete;

  void make() override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  // Fills curves with the curves through one seed.
  virtual void make_curve(DVec const& seed, Curves& curves) = 0;
  // Called when a curve enters a cell no curve crossed before.
  virtual void make_onGridCellEntry(DVec const& point, DVec const& previousPoint, unsigned long curveIndex);

  // Origin, cell size, cell counts and nodes from grid and resolution; an
  // empty crossed-cell map (cells outside a triangular domain pre-marked)
  // and no curves.
  void update();
  // Marks the cells crossed by a batch of new curves.
  void update_crossed_cells_map(Curves const& batch);

  // The cell holding q, or false when q lies outside the grid or is not finite.
  bool cell_of(DVec const& q, UVec& cell) const;

  Curves const& curves() const { return curves_; }
  std::vector<ArrowSetup<2>> const& arrows() const { return arrows_; }
  std::vector<bool> const& crossedCells() const { return crossedCells_; }
  UVec const& cellCounts() const { return cellCounts_; }
  DVec const& origin() const { return origin_; }
  DVec const& cellSize() const { return cellSize_; }
  std::vector<DVec> const& boundaryPolygon() const { return boundaryPolygon_; }

  bool arrowsOn = true;

protected:
  Grid<2> const& grid_;
  UVec const& resolution_;
  Boundary<2> const& boundary_;
  DVec origin_;
  DVec cellSize_;
  UVec cellCounts_;
  std::vector<DVec> boundaryPolygon_;
  std::vector<DVec> nodes_;
  std::vector<bool> crossedCells_;
  Curves curves_;
  std::vector<ArrowSetup<2>> arrows_;
};

/*
 * Covers a grid with curves by seeding one batch at the centre of each cell that is still unmarked
 * and marking the cells its points fall in. update() rebuilds the geometry and the cell map from
 * the bound grid and resolution, and make() calls it first, so changes to them take effect on the
 * next run. Derived classes supply the curves and may react to newly entered cells.
 */
#include "orbits/Flow.h"

#include <cmath>

#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "numerics/basics/GeomUtilities.h"

Flow<2>::Flow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary)
    : grid_(grid), resolution_(resolution), boundary_(boundary) {
  update();
}

void Flow<2>::make_onGridCellEntry(DVec const&, DVec const&, unsigned long) {}

void Flow<2>::update() {
  origin_ = grid_.lower();
  cellSize_ = grid_.upper() - grid_.lower();
  // A range from 0 to 1 with resolution 5 gives 4 cells of size 0.25 and nodes at 0, 0.25, up to
  // 1.
  for (std::size_t k = 0; k < 2; ++k) {
    // A resolution below 2 has no cell.
    cellCounts_[k] = resolution_[k] > 0 ? resolution_[k] - 1 : 0;
    cellSize_[k] = cellCounts_[k] > 0 ? cellSize_[k] / static_cast<double>(cellCounts_[k]) : 0.0;
  }
  nodes_.assign(resolution_[0] * resolution_[1], DVec());
  for (unsigned long i = 0; i < resolution_[0]; ++i)
    for (unsigned long j = 0; j < resolution_[1]; ++j)
      nodes_[i * resolution_[1] + j] = VecMat::makeVector(origin_[0] + static_cast<double>(i) * cellSize_[0],
                                                          origin_[1] + static_cast<double>(j) * cellSize_[1]);
  // Nodes and cells have different strides: with resolution 5 by 4, node (2, 1) is at 2 * 4 + 1 =
  // 9, cell (2, 1) at 2 * 3 + 1 = 7.
  crossedCells_.assign(cellCounts_[0] * cellCounts_[1], false);
  boundaryPolygon_.clear();
  if (grid_.shape() == Shape::Triangular) {
    boundaryPolygon_ = boundary_.vertices(0.0);
    // Repeating the first vertex closes the polygon.
    if (!boundaryPolygon_.empty()) boundaryPolygon_.push_back(boundaryPolygon_.front());
    DVec const half = 0.5 * cellSize_;
    unsigned long edge = 0;
    for (unsigned long i = 0; i < cellCounts_[0]; ++i)
      for (unsigned long j = 0; j < cellCounts_[1]; ++j)
        if (!GeomUtilities::pointInsideConvexPolygon(nodes_[i * resolution_[1] + j] + half, boundaryPolygon_, edge))
          crossedCells_[i * cellCounts_[1] + j] = true;
  }
  curves_.clear();
}

void Flow<2>::make() {
  update();
  DVec const half = 0.5 * cellSize_;
  for (unsigned long i = 0; i < cellCounts_[0]; ++i)
    for (unsigned long j = 0; j < cellCounts_[1]; ++j) {
      if (crossedCells_[i * cellCounts_[1] + j]) continue;
      // Marked before the curve is made, so a cell seeds only once even if its batch is empty.
      crossedCells_[i * cellCounts_[1] + j] = true;
      Curves batch;
      make_curve(nodes_[i * resolution_[1] + j] + half, batch);
      // Must come before the splice, which empties batch.
      update_crossed_cells_map(batch);
      curves_.splice(curves_.end(), batch);
    }
}

bool Flow<2>::cell_of(DVec const& q, UVec& cell) const {
  for (std::size_t k = 0; k < 2; ++k) {
    if (!(cellSize_[k] > 0.0)) return false;
    // Truncation towards zero: a point less than one cell below the lower
    // corner still counts for the first row. Negative, too large and
    // non-finite indices are refused before the conversion to unsigned,
    // which would be undefined for them.
    double const c = std::trunc((q[k] - origin_[k]) / cellSize_[k]);
    // With origin 0 and 4 cells of size 0.25, q = 0.6 gives 2, while the upper edge q = 1 gives 4
    // and is refused. On failure cell may be partly written.
    if (!std::isfinite(c) || c < 0.0 || c >= static_cast<double>(cellCounts_[k])) return false;
    cell[k] = static_cast<unsigned long>(c);
  }
  return true;
}

void Flow<2>::update_crossed_cells_map(Curves const& batch) {
  unsigned long index = 0;
  for (Curve const& curve : batch) {
    auto q = curve.begin();
    if (q != curve.end())
      for (auto p = std::next(q); p != curve.end(); ++q, ++p) {
        UVec cell;
        if (!cell_of(*q, cell)) continue;
        std::size_t const n = cell[0] * cellCounts_[1] + cell[1];
        if (crossedCells_[n]) continue;
        crossedCells_[n] = true;
        // The index counts curves within this batch, not in curves_. The second point, *q, is the
        // one lying in the new cell; *p is its successor.
        make_onGridCellEntry(*p, *q, index);
      }
    ++index;
  }
}

plenar::GeomObj Flow<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (Curve const& curve : curves_) {
    plenar::Polyline polyline(space, curve.size());
    std::size_t i = 0;
    for (DVec const& p : curve) {
      polyline[i][0] = p[0];
      polyline[i][1] = p[1];
      ++i;
    }
    scene.add(polyline);
  }
  if (arrowsOn)
    for (ArrowSetup<2> const& a : arrows_) {
      plenar::FlexibleArrow<2> arrow(space, a.base, a.direction, a.form, a.reversedHead, a.backward, 1.0, 0.3, 20);
      arrow.setupOnlyArrowHead(a.base, a.direction, a.backward, 1.0);
      scene.add(arrow);
    }
  return scene;
}

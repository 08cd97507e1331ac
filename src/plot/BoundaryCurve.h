#pragma once
// One side of the state-space boundary, or its whole outline, as a
// polygonal curve: the base curve of the boundary extensions.
//
// The outline is taken from the boundary's corners once, at construction:
// for a triangular boundary with lower corner L and upper corner U the
// triangle (L.x, L.y), (U.x, L.y), (L.x, U.y) closed at (L.x, L.y), for any
// other shape the rectangle (L.x, L.y), (U.x, L.y), (U.x, U.y), (L.x, U.y)
// closed likewise. Side i joins outline points i and i + 1. For the
// three-phase model, whose coordinates are the water and oil saturations,
// the triangle's vertices are the pure gas, water and oil states, so its
// sides are gas-water, water-oil and oil-gas.
//
// The side is read from its setting at every updateSide(), which the
// boundary extensions call at the start of each computation.
#include <memory>
#include <vector>

#include "BrentaEnums.h"
#include "concept/Curve.h"
#include "numerics/basics/Boundary.h"

class BoundaryCurve : public Curve<2> {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;
  using Points = std::vector<DVec2>;

  BoundaryCurve(Boundary<2> const& boundary, BoundarySide const& side);

  // Builds the outline and the sides from the boundary's corners.
  void init();
  // The vertices become the outline (All) or the side numbered by the
  // setting, counted from 1 in outline order (GW the first, WO the second,
  // OG the third). A side that the outline does not have throws
  // std::out_of_range and leaves the vertices as they were.
  void updateSide();

  Points const& outline() const { return *outline_; }
  std::vector<std::shared_ptr<Points>> const& sides() const { return sides_; }

private:
  Boundary<2> const& boundary_;
  BoundarySide const& side_;
  std::shared_ptr<Points> outline_;
  std::vector<std::shared_ptr<Points>> sides_;
};

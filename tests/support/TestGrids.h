#pragma once
// Grids for tests that need one without caring which: the unit square,
// rectangular, with 11 x 11 points (step 0.1), and its scales. Built once
// per process.
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"

inline Grid<2> const& unitSquareGrid() {
  static Boundary<2> const b(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Rectangular);
  static VecMat::FixedVector<unsigned long, 2> const n(11UL), off(0UL);
  static Grid<2> const g(b, n, off);
  return g;
}

inline Scales<2> const& unitSquareScales() {
  static Scales<2> const s(unitSquareGrid());
  return s;
}

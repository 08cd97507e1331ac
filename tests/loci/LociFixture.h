/*
 * Builds a rectangular grid, bundles it with default settings and values made from a law, and
 * unwraps a scene into the list of its objects.
 */
#pragma once
// The settings and the cached grid values a locus result is built over.
#include <list>

#include "TestWorkArea.h"
#include "plenar/Scene.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "settings/FlagSets.h"

using V2 = VecMat::FixedVector<double, 2>;

inline Grid<2> lociGrid(V2 lower, V2 upper, unsigned long n) {
  return Grid<2>(Domain<2>(lower, upper, Shape::Rectangular), VecMat::FixedVector<unsigned long, 2>(n),
                 VecMat::FixedVector<unsigned long, 2>(0ul));
}

struct LociSettings {
  LociSettings(ConsLaw<2> const& law, Grid<2> const& g) : grid(g), scales(grid), values(law, grid, workArea.notifier) {
    interval.lower() = -3.0;
    interval.upper() = 3.0;
  }
  // Members are initialised in declaration order, so grid and workArea must stay above scales and
  // values, whose constructors use them.
  Grid<2> grid;
  TestWorkArea workArea;
  Scales<2> scales;
  ConsLawGridValues<2> values;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Left;
  Interval interval;
  ParallelMode parallelMode = ParallelMode::Parallel;
  Family family = Family::Slow;
};

inline std::list<plenar::GeomObj> sceneObjects(plenar::GeomObj const& g) {
  // A reference cast throws std::bad_cast for anything but an ActualScene, so a wrong kind of
  // object never passes as an empty list.
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list();
}

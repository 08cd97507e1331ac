#pragma once
// What the coincidence and Bogdanov-Takens loci share: the zero curve of a
// state-space field contoured on the cached grid values, each contour point
// carrying the speed that the locus attaches to it, and the picture of such
// curves (in a wave manifold at their speed and again on the floor of the
// plot, the lower end of the speed interval).
#include <functional>
#include <list>

#include "doral/Color.h"
#include "plenar/GeomObj.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "concept/Jet.h"
#include "concept/Mapping.h"
#include "numerics/basics/Interval.h"
#include "numerics/conslaw/ClassPoint.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "settings/NumericsEnums.h"
#include "settings/FlagSets.h"

using SpeedLocusCurve = std::list<std::list<ClassPoint<2>>>;

// Contours the zero set of the jet (cells selected through the mapping on
// the cached values) and converts every point, giving it the speed of
// `speed`. A point whose speed is not finite (a singular accumulation or
// viscosity there) is left out and splits its polyline, so that no picture
// or JSON text ever holds a NaN.
SpeedLocusCurve contourSpeedLocus(Jet<2, 1> const& jet, ConsLawGridValues<2>& gridValues,
                                  Mapping<16, 1> const& mapping, std::list<GridValuesGroup> groups, CurveType type,
                                  ParallelMode mode, std::function<double(VecMat::FixedVector<double, 2> const&)> const& speed);

// Adds one multi-polyline of the curves to the scene (nothing when there are
// none): colour by the "Color" flag, solid or square dots by the "Line"
// flag, thick; in a wave manifold each polyline at its speeds and again at
// the lower end of the interval.
void addSpeedLocusPicture(plenar::Scene& scene, plenar::Space const& space, SpeedLocusCurve const& curves,
                          plenar::Color const& color, CurveAttributes const& attributes, Interval const& interval);

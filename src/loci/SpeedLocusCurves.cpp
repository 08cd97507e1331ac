/*
 * Turns the zero set of a jet into polylines of points with speeds, and draws such polylines.
 * Contouring keeps only finite points, so the drawing code can use coordinates and speeds without
 * testing them. In a wave manifold the speed becomes the third coordinate.
 */
#include "loci/SpeedLocusCurves.h"

#include <cmath>

#include "plenar/Attribute.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "results/SpaceType.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Exclusion.h"

SpeedLocusCurve contourSpeedLocus(Jet<2, 1> const& jet, ConsLawGridValues<2>& gridValues,
                                  Mapping<16, 1> const& mapping, std::list<GridValuesGroup> groups, CurveType type,
                                  ParallelMode mode, std::function<double(VecMat::FixedVector<double, 2> const&)> const& speed) {
  NullExclusion<2> const exclusion;
  ContourBasic<2> contour(jet, gridValues, mapping, std::move(groups), exclusion, type, mode);
  SpeedLocusCurve curves;
  for (auto const& polyline : contour.polylines()) {
    std::list<ClassPoint<2>> line;
    for (ConsPoint<2> const& p : polyline) {
      double const s = speed(p.coords_);
      // Any non-finite value ends the current line: if only p1 of p0, p1, p2, p3 fails, the result
      // is the lines (p0) and (p2, p3). A line of one point is kept.
      if (std::isfinite(s) && std::isfinite(p.coords_[0]) && std::isfinite(p.coords_[1])) {
        line.emplace_back(p.coords_, s);
      } else if (!line.empty()) {
        curves.push_back(std::move(line));
        // A moved-from list has an unspecified state, so it is cleared before it collects the next
        // piece.
        line.clear();
      }
    }
    // Stores the last piece, which no bad point has closed.
    if (!line.empty()) curves.push_back(std::move(line));
  }
  return curves;
}

void addSpeedLocusPicture(plenar::Scene& scene, plenar::Space const& space, SpeedLocusCurve const& curves,
                          plenar::Color const& color, CurveAttributes const& attributes, Interval const& interval) {
  if (curves.empty()) return;
  bool const wave = SpaceType::isWaveManifold(space.name());
  plenar::MultiPolyline multi(space);
  for (auto const& line : curves) {
    plenar::Polyline polyline(space, line.size());
    std::size_t i = 0;
    for (ClassPoint<2> const& p : line) {
      polyline[i][0] = p.coords_[0];
      polyline[i][1] = p.coords_[1];
      if (wave) polyline[i][2] = p.shockSpeed_;
      ++i;
    }
    if (attributes.test(CurveAttributes::Color)) polyline.color() = color;
    polyline.attributes().push_back(
        plenar::Attribute(attributes.test(CurveAttributes::Line) ? plenar::Graphics::Solid
                                                             : plenar::Graphics::SquareDots));
    polyline.attributes().push_back(plenar::Attribute(plenar::Graphics::Thick));
    multi.add(polyline);
    if (wave) {
      // Copied after colour and attributes are set, so the floor curve looks the same; only its
      // third coordinate is then overwritten.
      plenar::Polyline floor = polyline;
      for (std::size_t k = 0; k < line.size(); ++k) floor[k][2] = interval.lower();
      multi.add(floor);
    }
  }
  scene.add(multi);
}

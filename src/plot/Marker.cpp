/*
 * Makes the small figures that mark single states, and turns them into drawable objects. Each
 * factory picks a form, a size factor and whether the figure is filled; shape later draws that
 * form as polylines or as one filled polygon, depending on the fill and on the space.
 */
#include "plot/Marker.h"

#include "plenar/MultiPolyline.h"
#include "plenar/Polygon.h"
#include "plenar/Polyline.h"
#include "results/SpaceType.h"

namespace {

// The factor scales each axis by its own state scale, so a marker keeps its proportions relative
// to the plotted ranges: scales (2, 1) with factor 0.005625 give half sizes 0.01125 and 0.005625.
VecMat::FixedVector<double, 2> halfSizes(Scales<2> const& scales, double factor) {
  return factor * scales.stateScales_;
}

}  // namespace

Marker<2> Marker<2>::umbilicPointMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeSquarePlusCross(state, halfSizes(scales, 0.005625)), speed, false);
}
Marker<2> Marker<2>::refStateMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeSquare(state, halfSizes(scales, 0.005625)), speed, true);
}
Marker<2> Marker<2>::changePointMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeSquare(state, halfSizes(scales, 0.00375)), speed, true);
}
Marker<2> Marker<2>::closestPointMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeCross(state, halfSizes(scales, 0.006375)), speed, false);
}
Marker<2> Marker<2>::waveGroupMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeSquare(state, halfSizes(scales, 0.001875)), speed, false);
}
Marker<2> Marker<2>::intersectionMarker(Scales<2> const& scales, DVec const& state, double speed) {
  return Marker(scales, PointForms<2>::makeSquare(state, halfSizes(scales, 0.010125)), speed, false);
}

plenar::GeomObj Marker<2>::shape(plenar::Space const& space, plenar::Color const& color) const {
  bool const waveManifold = SpaceType::isWaveManifold(space.name());
  // A filled marker is also drawn as outlines in a wave manifold, where each point needs the speed
  // as its third coordinate; the polygon branch below sets two coordinates.
  if (!filled_ || waveManifold) {
    plenar::MultiPolyline multi(space);
    for (auto const& line : form_) {
      plenar::Polyline p(space, line.size());
      std::size_t i = 0;
      for (auto const& x : line) {
        auto v = p[i++];
        v[0] = x[0];
        v[1] = x[1];
        if (waveManifold) v[2] = speed_;
      }
      p.color() = color;
      multi.add(p);
    }
    return multi;
  }
  // One polygon can take just one closed line, so the first line of the form is used. The
  // factories that ask for filling all build squares.
  auto const& first = form_.front();
  plenar::Polygon polygon(space, first.size());
  std::size_t i = 0;
  for (auto const& x : first) {
    auto v = polygon[i++];
    v[0] = x[0];
    v[1] = x[1];
  }
  polygon.color() = color;
  polygon.fill_color() = color;
  return polygon;
}

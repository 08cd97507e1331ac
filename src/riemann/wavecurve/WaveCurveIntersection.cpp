#include "riemann/wavecurve/WaveCurveIntersection.h"

#include <limits>
#include <list>

#include "Scene.h"
#include "numerics/basics/IntersectBonds.h"
#include "plot/Marker.h"
#include "results/SpaceType.h"

template <std::size_t N>
bool intersectBondsOnCurves(InterpCurve<N> const& a, typename InterpCurve<N>::CurveIndex i, InterpCurve<N> const& b,
                            typename InterpCurve<N>::CurveIndex j, double& s, double& t,
                            VecMat::FixedVector<double, N>& x) {
  return intersectBonds(a.state(i), a.state(i + 1), b.state(j), b.state(j + 1), s, t, x);
}

template bool intersectBondsOnCurves<2>(InterpCurve<2> const&, InterpCurve<2>::CurveIndex, InterpCurve<2> const&,
                                        InterpCurve<2>::CurveIndex, double&, double&, VecMat::FixedVector<double, 2>&);

WaveCurveIntersection<2>::WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess,
                                                DVec& result, Grid<2> const& grid, Scales<2> const& scales,
                                                Interval const& speedInterval)
    : left_(left), right_(right), guess_(guess), result_(result), grid_(grid), scales_(scales),
      speedInterval_(speedInterval),
      leftClosestPoint("Left Wave Curve", scales, left, left.actualRefState(), guess, result),
      rightClosestPoint("Right Wave Curve", scales, right, right.actualRefState(), guess, result) {}

void WaveCurveIntersection<2>::make() {
  found_ = false;
  leftClosestPoint.make();
  if (!leftClosestPoint.interpPointPtr())
    return;
  rightClosestPoint.make();
  if (!rightClosestPoint.interpPointPtr())
    return;
  auto const L = leftClosestPoint.componentPtr();
  auto const R = rightClosestPoint.componentPtr();
  if (!L || !R || !L->curvePtr() || !R->curvePtr())
    return;
  InterpCurve<2> const& a = *L->curvePtr();
  InterpCurve<2> const& b = *R->curvePtr();
  std::size_t const nL = a.size(), nR = b.size();
  std::list<Intersection> candidates;
  for (std::size_t i = 0; i + 1 < nL; ++i)
    for (std::size_t j = 0; j + 1 < nR; ++j) {
      Intersection c{i, j, 0.0, 0.0, DVec{0.0}};
      if (intersectBondsOnCurves<2>(a, i, b, j, c.leftParameter, c.rightParameter, c.point))
        candidates.push_back(c);
    }
  if (candidates.empty())
    return;
  double best = std::numeric_limits<double>::max();
  Intersection const* kept = nullptr;
  for (Intersection const& c : candidates) {
    double const d = norm(guess_ - c.point);
    if (d < best) {
      best = d;
      kept = &c;
    }
  }
  if (!kept)
    return;
  leftClosestPoint.reset(L, kept->leftIndex, kept->leftParameter);
  rightClosestPoint.reset(R, kept->rightIndex, kept->rightParameter);
  result_ = kept->point;
  found_ = true;
}

plenar::GeomObj WaveCurveIntersection<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (found_ && !SpaceType::isStateVsSpeed(space.name()))
    scene.add(Marker<2>::intersectionMarker(scales_, result_, speedInterval_.lower())
                  .shape(space, plenar::Color::ORANGE));
  return scene;
}

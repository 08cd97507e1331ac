#pragma once
// The closest point on a classified locus (polylines of classified points
// of the state plane), such as the classified Hugoniot locus.
//
// A successful make marks the found state (with the shock speed of the
// interpolated point) in the closest-point marker set, and the reference
// state (as it was before the search wrote its answer) at that speed in the
// reference-state marker set: the vertical wave
// manifold shows the latter, every other space the former. A failed make
// warns "no closest point was found", with "; target curve is empty" when
// the searched list is absent or holds no polyline, on standard error and
// in the info line; the markers keep what they showed. store is the
// search's, then the current speed becomes the found shock speed (0 after a
// failed search).
#include "loci/Classification.h"
#include "plot/MarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "search/ClassStateInterpolatable.h"
#include "search/ClosestPoint.h"

template <std::size_t N>
class ClassStateClosestPoint;

template <>
class ClassStateClosestPoint<2> : public ClassStateInterpolatable<2>,
                                  public ClosestPoint<ClassPoint<2>, 2, MultiSpaceResult> {
public:
  using ClosestPointBase = ClosestPoint<ClassPoint<2>, 2, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  ClassStateClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector, Scales<2> const& scales,
                         DVec const& refState, DVec const& guess, DVec& outPoint);
  ClassStateClosestPoint(std::string name, Polylines const& polylines, Scales<2> const& scales,
                         DVec const& refState, DVec const& guess, DVec& outPoint);
  ClassStateClosestPoint(std::string name, Classification<2, 2, ClassPoint<2>> const& classification,
                         Scales<2> const& scales, DVec const& refState, DVec const& guess, DVec& outPoint);
  ClassStateClosestPoint(ClassStateClosestPoint const&) = delete;
  ClassStateClosestPoint& operator=(ClassStateClosestPoint const&) = delete;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  MarkerSet<2> const& closestPointMarkers() const { return closestPointMarkers_; }
  MarkerSet<2> const& refStateMarkers() const { return refStateMarkers_; }

protected:
  DVec const& refState_;
  MarkerSet<2> closestPointMarkers_;
  MarkerSet<2> refStateMarkers_;
};

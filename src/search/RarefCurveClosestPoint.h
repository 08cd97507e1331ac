#pragma once
// The closest point on a rarefaction or integral curve: polylines of plain
// states with one speed per point (a list of speed lists parallel to the
// list of polylines, or one polyline with its speed list).
//
// A successful make also finds the wave speed at the found point, linear
// between the speeds of its segment (the point's own speed at a polyline's
// end), and marks the found state at that speed. store makes the found
// state current with that speed, or unsets the speed after a search that
// found nothing; it records nothing.
//
// The speed lists must hold one speed per point and be as many as the
// polylines: when the found polyline has no speed list, or its list is
// shorter than the polyline, make throws std::logic_error "polyline not
// found" after the search and before the markers change.
#include <list>

#include "plot/MarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "search/ClosestPoint.h"
#include "search/DVecInterpolatable.h"

template <std::size_t N>
class RarefCurveClosestPoint;

template <>
class RarefCurveClosestPoint<2> : public DVecInterpolatable<2>,
                                  public ClosestPoint<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult> {
public:
  using ClosestPointBase = ClosestPoint<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;
  using Speeds = std::list<double>;
  using SpeedLists = std::list<Speeds>;

  RarefCurveClosestPoint(std::string name, Polylines const& polylines, SpeedLists const& speedLists,
                         Scales<2> const& scales, DVec const& guess, DVec& outPoint);
  RarefCurveClosestPoint(std::string name, Polyline const& polyline, Speeds const& speeds, Scales<2> const& scales,
                         DVec const& guess, DVec& outPoint);
  RarefCurveClosestPoint(RarefCurveClosestPoint const&) = delete;
  RarefCurveClosestPoint& operator=(RarefCurveClosestPoint const&) = delete;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  // The speed at the found point (speed_), or speedUnknown_ when nothing
  // was found.
  void findWaveSpeed();

  bool speedUnknown() const { return speedUnknown_; }
  double speed() const { return speed_; }
  MarkerSet<2> const& markers() const { return markers_; }

private:
  Polylines const* curvePolylines_;
  Speeds const* speeds_;
  SpeedLists const* speedLists_;
  bool speedUnknown_ = true;
  double speed_ = 0.0;
  MarkerSet<2> markers_;
};

#pragma once
// The closest point on the classified inflection locus (the general or the
// model's, by "Calculation Mode"). A successful make shows the interpolated
// inflection point in an inflection marker set; store is the search's, then
// the current speed becomes the found speed. A failed make warns as the
// classified closest point does.
#include "plot/InflPointMarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "search/ClassInflInterpolatable.h"
#include "search/ClosestPoint.h"

template <std::size_t N>
class ClassInflClosestPoint;

template <>
class ClassInflClosestPoint<2> : public ClassInflInterpolatable,
                                 public ClosestPoint<ClassInflPoint<2>, 2, MultiSpaceResult> {
public:
  using ClosestPointBase = ClosestPoint<ClassInflPoint<2>, 2, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  ClassInflClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector, Scales<2> const& scales,
                        DVec const& guess, DVec& outPoint);
  ClassInflClosestPoint(ClassInflClosestPoint const&) = delete;
  ClassInflClosestPoint& operator=(ClassInflClosestPoint const&) = delete;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  InflPointMarkerSet<2> const& markers() const { return markers_; }

private:
  InflPointMarkerSet<2> markers_;
};

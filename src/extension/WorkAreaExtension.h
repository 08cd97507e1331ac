#pragma once
// The classified extensions of every curve of a closest-point search, cut to
// the part inside a work area: the search selects which computed curve (the
// found point itself is not used), and each of its polylines gives one base
// curve per run of consecutive points inside the work area's rectangle
// (border included); runs of fewer than two points are dropped. The work
// area's corners are read at every make.
#include <list>
#include <vector>

#include "extension/CurvesExtension.h"
#include "plot/WorkArea.h"
#include "search/ClosestPoint.h"

template <class P, class R>
class WorkAreaExtension : public CurvesExtension {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Search = ClosestPoint<P, 2, R>;

  WorkAreaExtension(WorkArea<2> const& workArea, Search& search, ConsLaw<2> const& law, Scales<2> const& scales,
                    Grid<2> const& stateGrid, Grid<1> const& parameterGrid, Interval const& speeds,
                    Family const& family, Sense const& sense, Projection const& projection,
                    CharacteristicSide const& side, SignsChoice const& signsChoice, CurveAttributes const& attributes,
                    ParallelMode const& parallelMode, double const& exclusionFactor);

  // The search first; without a found point a warning, and the previous
  // extensions stay.
  void make() override;
  void setUpCurves(std::vector<::Curve<2>>& curves) override;
  // The runs of the polyline inside the work area, appended to out.
  void extract_lCurveList(std::list<P> const& polyline, std::list<std::vector<DVec>>& out) const;

private:
  DVec const* lower_;
  DVec const* upper_;
  WorkArea<2> const& workArea_;
  Search& search_;
};

extern template class WorkAreaExtension<ConsPoint<2>, Result>;
extern template class WorkAreaExtension<ClassPoint<2>, MultiSpaceResult>;
extern template class WorkAreaExtension<ClassShockPoint<2>, MultiSpaceResult>;
extern template class WorkAreaExtension<ClassInflPoint<2>, MultiSpaceResult>;

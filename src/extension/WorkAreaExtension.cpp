/*
 * Feeds the base class with base curves cut out of a search result. make() runs the search and, if
 * it found something, hands over to CurvesExtension::make(). setUpCurves() collects the searched
 * polylines, and extract_lCurveList() cuts each into runs inside the work area, which become the
 * curves. The work area and the search are shared with the caller and must outlive this object.
 */
#include "extension/WorkAreaExtension.h"

#include <iostream>

#include "extension/WorkAreaRuns.h"
#include "orbits/transitional/TransMapPointClosestPoint.h"
#include "helia/ErrorLines.h"

// Only the addresses of the two corners are kept, so moving the work area takes effect without
// rebuilding this object.
template <class P, class R>
WorkAreaExtension<P, R>::WorkAreaExtension(WorkArea<2> const& workArea, Search& search, ConsLaw<2> const& law,
                                           Scales<2> const& scales, Grid<2> const& stateGrid,
                                           Grid<1> const& parameterGrid, Interval const& speeds,
                                           Family const& family, Sense const& sense, Projection const& projection,
                                           CharacteristicSide const& side, SignsChoice const& signsChoice,
                                           CurveAttributes const& attributes, ParallelMode const& parallelMode,
                                           double const& exclusionFactor)
    : CurvesExtension(law, scales, stateGrid, parameterGrid, speeds, family, sense, projection, side, signsChoice,
                      attributes, parallelMode, exclusionFactor),
      lower_(&workArea.lower_), upper_(&workArea.upper_), workArea_(workArea), search_(search) {}

template <class P, class R>
void WorkAreaExtension<P, R>::make() {
  // The search has to come first: setUpCurves() reads the polylines it selected, and without a
  // found point the base class is not run at all.
  search_.make();
  if (!search_.found_) {
    ErrorLines::warning("WorkAreaExtension::make(): no closest point was found\n");
    return;
  }
  CurvesExtension::make();
}

template <class P, class R>
void WorkAreaExtension<P, R>::extract_lCurveList(std::list<P> const& polyline,
                                                 std::list<std::vector<DVec>>& out) const {
  // A fresh cutter for each polyline: its destructor closes the last run on return, so a run never
  // joins the end of one polyline to the start of the next.
  WorkAreaRuns runs(*lower_, *upper_, out);
  for (P const& p : polyline) runs.add(search_.interpolatable_.state(p));
}

template <class P, class R>
void WorkAreaExtension<P, R>::setUpCurves(std::vector<::Curve<2>>& curves) {
  std::list<std::vector<DVec>> runs;
  // The search offers either a list of polylines or a single one. When both pointers are null,
  // runs stays empty and so does curves.
  if (auto const* list = search_.searchedPolylines()) {
    for (auto const& polyline : *list) extract_lCurveList(polyline, runs);
  } else if (auto const* single = search_.searchedPolyline()) {
    extract_lCurveList(*single, runs);
  }
  // Replaces whatever curves held with one empty curve per run, so the iterator below advances in
  // step with runs and cannot pass the end.
  curves.assign(runs.size(), ::Curve<2>());
  auto it = curves.begin();
  for (auto& run : runs) (it++)->vCurve_ = std::move(run);
}

template class WorkAreaExtension<ConsPoint<2>, Result>;
template class WorkAreaExtension<ClassPoint<2>, MultiSpaceResult>;
template class WorkAreaExtension<ClassShockPoint<2>, MultiSpaceResult>;
template class WorkAreaExtension<ClassInflPoint<2>, MultiSpaceResult>;
template class WorkAreaExtension<TransMapPoint<2>, MultiSpaceResult>;

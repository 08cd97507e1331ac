#include "loci/StandaloneHugoniot.h"

namespace {

// The locus the classification follows until the first make: the model's
// (which may be the contour one again).
UnclassifiedHugoniot<2>& chosenLocus(UnclassifiedHugoniotSelector<2>& selector) {
  return selector.selectorResult.selected();
}

}  // namespace

StandaloneHugoniot<2>::StandaloneHugoniot(FactoryShared<Result, UnrecognizedResult> const& factory,
                                          CalcMode const& calcMode, ConsLaw<2> const& law, Scales<2> const& scales,
                                          Grid<2> const& grid, CurveAttributes const& attributes,
                                          Projection const& projection, Interval const& interval)
    : StandaloneHugoniotBase<2>(factory, calcMode),
      Hugoniot<2>(chosenLocus(selector), StandaloneHugoniotBase<2>::sense, law, scales, grid, attributes, projection,
                  interval) {}

// The "Calculation Mode" of this make chooses the unclassified locus: the
// model's or the contour one. Both loci take the state: the classification
// reads the reference state of the locus it was built on (the model's), so
// a locus made under "General" with only the contour's state set would be
// classified against another state (its speeds and signs those of shocks
// that do not exist).
void StandaloneHugoniot<2>::make() {
  StandaloneUnclassifiedHugoniot<2>& chosen =
      selector.selectorResult.calcMode() == CalcMode::Model ? *selector.modelPtr : *selector.generalPtr;
  selector.setRefState(StandaloneHugoniotBase<2>::refState);
  followUnclassified(chosen);
  Hugoniot<2>::make();
}

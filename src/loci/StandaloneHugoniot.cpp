#include "loci/StandaloneHugoniot.h"

namespace {

// The locus of the recorded choice: the model's (which may be the contour
// one again) until the selector result's first make.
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

void StandaloneHugoniot<2>::make() {
  StandaloneUnclassifiedHugoniot<2>& chosen =
      selector.selectorResult.calcModeInUse() == static_cast<std::int32_t>(CalcMode::Model) ? *selector.modelPtr
                                                                                             : *selector.generalPtr;
  chosen.ownRefState() = StandaloneHugoniotBase<2>::refState;
  Hugoniot<2>::make();
}

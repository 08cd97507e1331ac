/*
 * Obtains a general and a model locus from the factory, the latter falling back to the former, and
 * lets the calculation mode choose between them. setRefState() only assigns the states; the
 * polylines follow at the next make().
 */
#include "loci/UnclassifiedHugoniotSelector.h"

#include <stdexcept>
#include <string>

namespace {

// A null product and one of another type both yield a null cast, so both end in the exception.
std::shared_ptr<StandaloneUnclassifiedHugoniot<2>> locus(FactoryShared<Result, UnrecognizedResult> const& factory,
                                                         std::string const& name) {
  auto p = std::dynamic_pointer_cast<StandaloneUnclassifiedHugoniot<2>>(factory.create(name));
  if (!p) throw std::logic_error("the result '" + name + "' is not an unclassified Hugoniot locus of its own");
  return p;
}

}  // namespace

// Members are initialised in declaration order: generalPtr must precede modelPtr, which may copy
// it, and both must precede the selectors, which dereference them.
UnclassifiedHugoniotSelector<2>::UnclassifiedHugoniotSelector(ResultFactory const& f, CalcMode const& calcMode)
    : factory(f),
      generalPtr(locus(f, "Contour Unclassified Hugoniot")),
      modelPtr(f.enrolled("Model Unclassified Hugoniot") ? locus(f, "Model Unclassified Hugoniot") : generalPtr),
      selectorResult(*generalPtr, *modelPtr, calcMode),
      curves{generalPtr->cCurve_, modelPtr->cCurve_, calcMode} {}

void UnclassifiedHugoniotSelector<2>::make() { selectorResult.selected().make(); }

void UnclassifiedHugoniotSelector<2>::setRefState(VecMat::FixedVector<double, 2> const& state) {
  generalPtr->ownRefState() = state;
  modelPtr->ownRefState() = state;
}

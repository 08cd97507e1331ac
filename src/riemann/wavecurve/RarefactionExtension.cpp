/*
 * Remakes a rarefaction curve held by reference and then extends a private copy of its states. The
 * copy in curve_ is what extension_ works on, so it has to be filled before the extension is made.
 */
#include "riemann/wavecurve/RarefactionExtension.h"

#include "results/CurrentStateSpeed.h"
#include "riemann/wavecurve/RarefactionExtensionClassified.h"

// The extension is constructed from curve_ and side_, so both must stay declared before extension_
// in the class.
RarefactionExtension<2>::RarefactionExtension(ConsLaw<2> const& law, Grid<2> const& stateGrid,
                                              Grid<1> const& parameterGrid, Family const& family, Sense const& sense,
                                              CurveAttributes const& attributes, Projection const& projection,
                                              ParallelMode const& parallelMode, double const& exclusionFactor,
                                              RarefactionCurve<2>& rarefaction)
    : rarefaction_(rarefaction),
      extension_(law, stateGrid, parameterGrid, curve_, family, sense, attributes, projection, side_, parallelMode,
                 exclusionFactor, false) {}

void RarefactionExtension<2>::make() {
  // An extension of no base curve empties both its polyline lists.
  curve_.vCurve_.clear();
  extension_.make();
  rarefaction_.make();
  // When the rarefaction was refused and has no states, the second extension run is skipped and
  // the emptied result stands.
  if (!rarefaction_.states().empty()) {
    curve_.vCurve_ = rarefaction_.states();
    extension_.make();
  }
  forgetPictures();
}

// The keep flag is ignored, since this result is never recorded.
void RarefactionExtension<2>::store(bool) {
  CurrentStateSpeed<2>::setState(rarefaction_.actualRefState(), "RarefactionExtension::store");
  CurrentStateSpeed<2>::unsetSpeed("RarefactionExtension::store");
}

plenar::GeomObj RarefactionExtension<2>::geomObj(plenar::Space const& space) const {
  return curveWithExtension(space, rarefaction_.geomObj(space), extension_.geomObj(space));
}

/*
 * Extends the states that a rarefaction curve already holds, classifies the result, and can record
 * a copy of it with JSON. Unlike the unclassified extension, make does not run the rarefaction
 * curve, so that curve has to be made first. The states are copied into curve_, which feeds the
 * extension, while drawing and the stored reference state go back to the rarefaction curve itself.
 * The helper that joins the two pictures also serves the unclassified extension.
 */
#include "riemann/wavecurve/RarefactionExtensionClassified.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/Table.h"

namespace {

// Whether a picture holds anything: a body, and for a scene an object.
bool hasPicture(plenar::GeomObj const& g) {
  if (g.empty()) return false;
  // A body that is not a scene counts as a picture by itself; a scene counts only if its list has
  // an object.
  auto const* scene = dynamic_cast<plenar::ActualScene const*>(g.actual().get());
  return scene == nullptr || !scene->list().empty();
}

}  // namespace

plenar::GeomObj curveWithExtension(plenar::Space const& space, plenar::GeomObj const& curve,
                                   plenar::GeomObj const& extension) {
  plenar::Scene scene(space);
  // It is both or neither: if the extension has no picture, the curve is not drawn either.
  if (hasPicture(curve) && hasPicture(extension)) {
    scene.add(curve);
    scene.add(extension);
  }
  return scene;
}

// Family and sense come from the rarefaction curve's actual values, so the extension matches the
// curve it extends.
RarefactionExtensionClassified<2>::RarefactionExtensionClassified(
    ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
    Interval const& speeds, RarefactionCurve<2> const& rarefaction, CurveAttributes const& attributes,
    Projection const& projection, SignsChoice const& signsChoice, ParallelMode const& parallelMode,
    double const& exclusionFactor)
    : RarefactionExtensionClassifiedBase<2>(law),
      rarefaction_(rarefaction),
      attributes_(attributes),
      projection_(projection),
      extension_(law, scales, stateGrid, parameterGrid, speeds, curve_, rarefaction.actualFamily(),
                 rarefaction.actualSense(), attributes, projection, side_, signsChoice, parallelMode,
                 exclusionFactor, true) {}

RarefactionExtensionClassified<2>::RarefactionExtensionClassified(RarefactionExtensionClassified const& other)
    : RarefactionExtensionClassifiedBase<2>(other),
      rarefaction_(other.rarefaction_),
      attributes_(other.attributes_),
      projection_(other.projection_),
      side_(other.side_),
      curve_(other.curve_),
      extension_(other.extension_) {
  // The copied extension has to be pointed at this object's own curve_; otherwise it would stay
  // tied to the base curve of the original, which may change or be destroyed.
  extension_.extension().setBaseCurve(curve_);
}

void RarefactionExtensionClassified<2>::make() {
  // The states are taken afresh at each make, so a rarefaction curve remade in between is picked
  // up only by calling this again.
  curve_.vCurve_ = rarefaction_.states();
  extension_.make();
  forgetPictures();
}

void RarefactionExtensionClassified<2>::store(bool keep) {
  CurrentStateSpeed<2>::setState(rarefaction_.actualRefState(), "RarefactionExtensionClassified::store");
  CurrentStateSpeed<2>::unsetSpeed("RarefactionExtensionClassified::store");
  if (!keep) return;
  // The key is the line that makes the extension again: the curve's line
  // from the reference state of the rarefaction curve it extends.
  std::ostringstream key;
  key << "Rarefaction Curve Extension at point: " << rarefaction_.actualRefState();
  // The copy constructor gives the recorded result its own base curve, so a later make here does
  // not alter it. The rarefaction curve is still held by reference and must outlive the copy.
  auto copy = std::make_shared<RarefactionExtensionClassified<2>>(*this);
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::store(key.str(), nlohmann::json(*copy));
}

plenar::GeomObj RarefactionExtensionClassified<2>::generalGeomObj(plenar::Space const& space) const {
  return curveWithExtension(space, rarefaction_.geomObj(space), extension_.geomObj(space));
}

void to_json(nlohmann::json& j, RarefactionExtensionClassified<2> const& e) {
  j = nlohmann::json::object();
  j["baseCurve_"] = e.baseCurve();
  j["extensionClassified_"] = e.extension();
  j["characteristicSide_"] = e.characteristicSide();
}

/*
 * Extends the states of the wave curve component nearest a guess, with one object serving as both
 * base curve and extension. make() refills vCurve_ before the inherited extension runs over it;
 * store() then files a snapshot keyed by the closest point, so it belongs after a make().
 */
#include "riemann/wavecurve/WaveCurveExtension.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "results/JSONTable.h"
#include "results/Table.h"

// The class lists ::Curve<2> as its first base, so that part is already constructed when
// ExtensionClassified receives the reference to it.
WaveCurveExtension::WaveCurveExtension(WaveCurveClosestPoint<2>& closestPoint, ConsLaw<2> const& law,
                                       Scales<2> const& scales, Grid<2> const& stateGrid,
                                       Grid<1> const& parameterGrid, Interval const& speeds, Family const& family,
                                       Sense const& sense, Projection const& projection,
                                       CharacteristicSide const& side, SignsChoice const& signsChoice,
                                       CurveAttributes const& attributes, ParallelMode const& parallelMode,
                                       double const& exclusionFactor)
    : ExtensionClassified(law, scales, stateGrid, parameterGrid, speeds, static_cast<::Curve<2> const&>(*this), family,
                          sense, attributes, projection, side, signsChoice, parallelMode, exclusionFactor, false),
      closestPoint_(closestPoint) {}

// The copy hands ExtensionClassified its own curve part, not the one in other, whose states the
// next make() replaces. closestPoint_ stays a shared reference, so its target must outlive every
// copy.
WaveCurveExtension::WaveCurveExtension(WaveCurveExtension const& other)
    : ::Curve<2>(other),
      ExtensionClassified(other, static_cast<::Curve<2> const&>(*this)),
      closestPoint_(other.closestPoint_) {}

void convert(WaveCurveComponent<2> const& component, std::vector<VecMat::FixedVector<double, 2>>& states) {
  states.clear();
  if (component.curvePtr()) states = component.curvePtr()->points();
}

void WaveCurveExtension::make() {
  closestPoint_.make();
  auto const component = closestPoint_.componentPtr();
  // Tested before convert(), which would clear vCurve_ and leave the earlier extension without its
  // base states.
  if (!component || !component->curvePtr() || component->curvePtr()->size() == 0) return;
  convert(*component, vCurve_);
  ExtensionClassified::make();
}

void WaveCurveExtension::store(bool keep) {
  if (!keep) return;
  std::ostringstream key;
  key << closestPoint_.commandName() << " Extension at point: " << closestPoint_.closestPoint();
  auto const copy = std::make_shared<WaveCurveExtension>(*this);
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::store(key.str(), nlohmann::json(*copy));
}

void to_json(nlohmann::json& j, WaveCurveExtension const& extension) {
  j = nlohmann::json::object();
  // Only the Base part of the closest point is written; the extended states are not in the JSON.
  j["closestPoint_"] = nlohmann::json(static_cast<WaveCurveClosestPoint<2>::Base const&>(extension.closestPoint()));
}

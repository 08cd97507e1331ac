/*
 * Runs a closest-point search, copies the states of the polyline that holds the found point into
 * its own curve, and lets ExtensionClassified extend that curve. The flag made_ links make to
 * store: it is true only after a make that ran to its end, and store records nothing without it.
 * The search is held by reference, so it must outlive this object and its copies.
 */
#include "extension/ClosestCurveExtension.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "orbits/transitional/TransMapPointClosestPoint.h"
#include "results/JSONTable.h"
#include "results/Table.h"
#include "helia/ErrorLines.h"

template <class Q, class R>
ClosestCurveExtension<Q, R>::ClosestCurveExtension(ClosestPoint<Q, 2, R>& search, ConsLaw<2> const& law, Scales<2> const& scales,
                                                   Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                                                   Interval const& speeds, Family const& family, Sense const& sense,
                                                   Projection const& projection, CharacteristicSide const& side,
                                                   SignsChoice const& signsChoice, CurveAttributes const& attributes,
                                                   ParallelMode const& parallelMode, double const& exclusionFactor)
    : ::Curve<2>(),
      ExtensionClassified(law, scales, stateGrid, parameterGrid, speeds, static_cast<::Curve<2> const&>(*this),
                          family, sense, attributes, projection, side, signsChoice, parallelMode, exclusionFactor,
                          false),
      search_(search) {}

// The copy's extension is tied to the copy's own curve, not to that of other; otherwise a stored
// copy would depend on an object that may be destroyed or remade.
template <class Q, class R>
ClosestCurveExtension<Q, R>::ClosestCurveExtension(ClosestCurveExtension const& other)
    : ::Curve<2>(other), ExtensionClassified(other, static_cast<::Curve<2> const&>(*this)),
      search_(other.search_), made_(other.made_) {}

template <class Q, class R>
void ClosestCurveExtension<Q, R>::make() {
  // Cleared before the search, so that after either early return store cannot record the older
  // extension under the new search point.
  made_ = false;
  search_.make();
  if (!search_.found_) {
    ErrorLines::warning("ClosestCurveExtension::make(): no closest point was found\n");
    return;
  }
  if (std::distance(search_.solBegin_, search_.solEnd_) < 2) {
    ErrorLines::warning("ClosestCurveExtension::make(): the curve found has fewer than two points\n");
    return;
  }
  // The old curve is dropped only after both checks have passed, which is what lets a failed make
  // keep the previous curve and extension together.
  vCurve_.clear();
  for (auto it = search_.solBegin_; it != search_.solEnd_; ++it) vCurve_.push_back(search_.interpolatable_.state(*it));
  ExtensionClassified::make();
  made_ = true;
  if (classification().plCurve().empty())
    ErrorLines::warning("ClosestCurveExtension::make(): the extension has no component\n");
}

template <class Q, class R>
void ClosestCurveExtension<Q, R>::store(bool keep) {
  // Also returns when keep is set but the last make stopped early or none has run.
  if (!keep || !made_) return;
  std::ostringstream key;
  key << search_.name() << " Extension at point: " << search_.outPoint_;
  auto const copy = std::make_shared<ClosestCurveExtension>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::store(key.str(), std::move(j));
}

// Only the search is written, nested under "closestPoint_"; the lines of the extension are not
// part of the JSON form.
template <class Q, class R>
void to_json(nlohmann::json& j, ClosestCurveExtension<Q, R> const& e) {
  j = nlohmann::json::object();
  nlohmann::json search;
  to_json(search, e.search());
  j["closestPoint_"] = std::move(search);
}

// The member definitions are in this source file, so a further pair of point and result types
// needs its own line below to link.
#define ZUL_CLOSEST_CURVE_EXTENSION(Q, R)                   \
  template class ClosestCurveExtension<Q, R>;              \
  template void to_json(nlohmann::json&, ClosestCurveExtension<Q, R> const&);
ZUL_CLOSEST_CURVE_EXTENSION(ConsPoint<2>, Result)
ZUL_CLOSEST_CURVE_EXTENSION(ClassPoint<2>, MultiSpaceResult)
ZUL_CLOSEST_CURVE_EXTENSION(ClassShockPoint<2>, MultiSpaceResult)
ZUL_CLOSEST_CURVE_EXTENSION(ClassInflPoint<2>, MultiSpaceResult)
ZUL_CLOSEST_CURVE_EXTENSION(TransMapPoint<2>, MultiSpaceResult)
#undef ZUL_CLOSEST_CURVE_EXTENSION

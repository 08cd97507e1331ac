#pragma once
// The classified extension of the computed curve on which a closest-point
// search finds the point nearest to a picked state: the search runs first,
// every point of the polyline holding the found point becomes the base
// curve (the object is its own base curve), and that curve is extended and
// classified.
//
// When the search finds nothing, or a polyline of fewer than two points, make
// warns and keeps the previous extension, and store records nothing. An
// extension without a component is made and stored, after a warning. store
// with keep records a copy under "<search name> Extension at point: <found
// point>"; the copy owns its classification and its base curve and shares
// the search.
#include <nlohmann/json_fwd.hpp>

#include "concept/Curve.h"
#include "extension/ExtensionClassified.h"
#include "search/ClosestPoint.h"

template <class Q, class R>
class ClosestCurveExtension : private ::Curve<2>, public ExtensionClassified {
public:
  using ExtensionClassified::extract;
  using ExtensionClassified::insert;
  using ExtensionClassified::search_string;

  ClosestCurveExtension(ClosestPoint<Q, 2, R>& search, ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                        Grid<1> const& parameterGrid, Interval const& speeds, Family const& family,
                        Sense const& sense, Projection const& projection, CharacteristicSide const& side,
                        SignsChoice const& signsChoice, CurveAttributes const& attributes,
                        ParallelMode const& parallelMode, double const& exclusionFactor);
  ClosestCurveExtension(ClosestCurveExtension const& other);
  ClosestCurveExtension& operator=(ClosestCurveExtension const&) = delete;
  ~ClosestCurveExtension() override = default;

  void make() override;
  void store(bool keep) override;

  ClosestPoint<Q, 2, R> const& search() const { return search_; }
  // The base curve of the last successful make.
  ::Curve<2> const& baseCurve() const { return *this; }

private:
  ClosestPoint<Q, 2, R>& search_;
  // The last make made an extension.
  bool made_ = false;
};

template <class Q, class R>
void to_json(nlohmann::json& j, ClosestCurveExtension<Q, R> const& e);

extern template class ClosestCurveExtension<ConsPoint<2>, Result>;
extern template class ClosestCurveExtension<ClassPoint<2>, MultiSpaceResult>;
extern template class ClosestCurveExtension<ClassShockPoint<2>, MultiSpaceResult>;
extern template class ClosestCurveExtension<ClassInflPoint<2>, MultiSpaceResult>;

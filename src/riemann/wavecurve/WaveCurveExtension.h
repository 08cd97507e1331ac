#pragma once
// The classified extension of the component of a wave curve that holds the
// point closest to a guess: every make runs the closest point, takes the
// states of its component as the base curve (this object itself) and
// extends them. Without a component, or with an empty one, the make ends
// there and the extension keeps what it had (the closest point has warned).
// store(true) records a copy under the closest point's name + " Extension
// at point: " and the state found, in the result table and the JSON table;
// the copy shares the closest point.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "concept/Curve.h"
#include "extension/ExtensionClassified.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"

class WaveCurveExtension : public ::Curve<2>, public ExtensionClassified {
public:
  using ExtensionClassified::extract;
  using ExtensionClassified::insert;
  using ExtensionClassified::search_string;

  WaveCurveExtension(WaveCurveClosestPoint<2>& closestPoint, ConsLaw<2> const& law, Scales<2> const& scales,
                     Grid<2> const& stateGrid, Grid<1> const& parameterGrid, Interval const& speeds,
                     Family const& family, Sense const& sense, Projection const& projection,
                     CharacteristicSide const& side, SignsChoice const& signsChoice, CurveAttributes const& attributes,
                     ParallelMode const& parallelMode, double const& exclusionFactor);
  WaveCurveExtension(WaveCurveExtension const& other);
  WaveCurveExtension& operator=(WaveCurveExtension const&) = delete;

  void make() override;
  void store(bool keep) override;

  WaveCurveClosestPoint<2> const& closestPoint() const { return closestPoint_; }

private:
  WaveCurveClosestPoint<2>& closestPoint_;
};

// The states of the component's curve, in order.
void convert(WaveCurveComponent<2> const& component, std::vector<VecMat::FixedVector<double, 2>>& states);

// {"closestPoint_": the closest point's JSON}.
void to_json(nlohmann::json& j, WaveCurveExtension const& extension);

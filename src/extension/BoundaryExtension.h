#pragma once
// The unclassified extension of one side of the state-space boundary, or of
// its whole outline: the object is its own base curve, taken afresh from the
// "Boundary Side" setting at every make. Its text form is the extension's
// ("Unclassified Extension"); its name is "Unclassified Boundary Extension".
#include "extension/Extension.h"
#include "plot/BoundaryCurve.h"

class BoundaryExtension : public BoundaryCurve, public Extension<ConsPoint<4>> {
public:
  using Extension<ConsPoint<4>>::extract;
  using Extension<ConsPoint<4>>::insert;
  using Extension<ConsPoint<4>>::search_string;

  BoundaryExtension(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                    Boundary<2> const& boundary, BoundarySide const& side, Family const& family, Sense const& sense,
                    CurveAttributes const& attributes, Projection const& projection,
                    CharacteristicSide const& characteristicSide, ParallelMode const& parallelMode,
                    double const& exclusionFactor);
  BoundaryExtension(BoundaryExtension const&) = delete;
  BoundaryExtension& operator=(BoundaryExtension const&) = delete;

  void make() override;
  std::string const& name() const override;
};

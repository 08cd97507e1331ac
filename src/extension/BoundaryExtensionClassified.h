#pragma once
// The classified extension of one side of the state-space boundary, or of
// its whole outline, taken afresh from the "Boundary Side" setting at every
// make. Text form, store and pictures are the classified extension's (the
// stored copy is the classified part, under the command line that made it);
// its name is "Boundary Extension".
#include "extension/ExtensionClassified.h"
#include "plot/BoundaryCurve.h"

class BoundaryExtensionClassified : private BoundaryCurve, public ExtensionClassified {
public:
  using ExtensionClassified::extract;
  using ExtensionClassified::insert;
  using ExtensionClassified::search_string;

  BoundaryExtensionClassified(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                              Grid<1> const& parameterGrid, Interval const& speeds, Boundary<2> const& boundary,
                              BoundarySide const& boundarySide, Family const& family, Sense const& sense,
                              Projection const& projection, CharacteristicSide const& side,
                              SignsChoice const& signsChoice, CurveAttributes const& attributes,
                              ParallelMode const& parallelMode, double const& exclusionFactor);
  BoundaryExtensionClassified(BoundaryExtensionClassified const&) = delete;
  BoundaryExtensionClassified& operator=(BoundaryExtensionClassified const&) = delete;

  void make() override;
  std::string const& name() const override;
  ::Curve<2> const& baseCurve() const { return *this; }
};

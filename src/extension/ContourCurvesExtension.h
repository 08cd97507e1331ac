#pragma once
// The classified extensions of every polyline of a locus of pairs of
// states, each taken as the curve of its left states (coordinates 0, 1 of
// its points). The locus is not made here: its last make is extended. The
// projection given at construction is not used; the extensions always use
// the projection Left (defaultProjection).
#include <vector>

#include "extension/CurvesExtension.h"

template <class L>
class ContourCurvesExtension : public CurvesExtension {
public:
  ContourCurvesExtension(L& locus, ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                         Grid<1> const& parameterGrid, Interval const& speeds, Family const& family,
                         Sense const& sense, Projection const& projection, CharacteristicSide const& side,
                         SignsChoice const& signsChoice, CurveAttributes const& attributes,
                         ParallelMode const& parallelMode, double const& exclusionFactor);

  void setUpCurves(std::vector<::Curve<2>>& curves) override;
  // The one process-wide projection Left of these extensions.
  static Projection const& defaultProjection();

private:
  L& locus_;
};

class SecBif;
extern template class ContourCurvesExtension<SecBif>;

/*
 * Extends the boundary curve that the object itself holds. Construction hands the BoundaryCurve
 * part to the extension part as its base curve, and each make refreshes that curve before the
 * contour is computed over it.
 */
#include "extension/BoundaryExtension.h"

BoundaryExtension::BoundaryExtension(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                                     Boundary<2> const& boundary, BoundarySide const& side, Family const& family,
                                     Sense const& sense, CurveAttributes const& attributes,
                                     Projection const& projection, CharacteristicSide const& characteristicSide,
                                     ParallelMode const& parallelMode, double const& exclusionFactor)
    : BoundaryCurve(boundary, side),
      Extension<ConsPoint<4>>(law, stateGrid, parameterGrid, static_cast<::Curve<2> const&>(*this), family, sense,
                              attributes, projection, characteristicSide, parallelMode, exclusionFactor, false) {}

void BoundaryExtension::make() {
  // Has to run before the extension's make, which reads this object as its curve and would
  // otherwise extend the side of the previous make.
  updateSide();
  Extension<ConsPoint<4>>::make();
}

std::string const& BoundaryExtension::name() const {
  static std::string const n = "Unclassified Boundary Extension";
  return n;
}

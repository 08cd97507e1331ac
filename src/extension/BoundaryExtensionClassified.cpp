/*
 * Keeps a boundary curve and its classified extension in one object, so the curve that the
 * extension refers to lives as long as the object does. A make refreshes the curve and then runs
 * the classified make over it.
 */
#include "extension/BoundaryExtensionClassified.h"

BoundaryExtensionClassified::BoundaryExtensionClassified(
    ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
    Interval const& speeds, Boundary<2> const& boundary, BoundarySide const& boundarySide, Family const& family,
    Sense const& sense, Projection const& projection, CharacteristicSide const& side, SignsChoice const& signsChoice,
    CurveAttributes const& attributes, ParallelMode const& parallelMode, double const& exclusionFactor)
    : BoundaryCurve(boundary, boundarySide),
      ExtensionClassified(law, scales, stateGrid, parameterGrid, speeds, static_cast<::Curve<2> const&>(*this),
                          family, sense, attributes, projection, side, signsChoice, parallelMode, exclusionFactor,
                          false) {}

void BoundaryExtensionClassified::make() {
  // The base curve is this object, so the reference given at construction already leads to the
  // refreshed side; swapping the two calls would classify the old one.
  updateSide();
  ExtensionClassified::make();
}

std::string const& BoundaryExtensionClassified::name() const {
  static std::string const n = "Boundary Extension";
  return n;
}

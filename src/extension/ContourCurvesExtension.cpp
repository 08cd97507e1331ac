/*
 * Supplies CurvesExtension with base curves cut from a locus: the inherited make calls
 * setUpCurves, then extends and classifies each curve. The locus is read through a reference at
 * that moment, so it must be made earlier and outlive this object.
 */
#include "extension/ContourCurvesExtension.h"

#include "loci/SecBif.h"

template <class L>
ContourCurvesExtension<L>::ContourCurvesExtension(L& locus, ConsLaw<2> const& law, Scales<2> const& scales,
                                                  Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                                                  Interval const& speeds, Family const& family, Sense const& sense,
                                                  Projection const&, CharacteristicSide const& side,
                                                  SignsChoice const& signsChoice, CurveAttributes const& attributes,
                                                  ParallelMode const& parallelMode, double const& exclusionFactor)
    : CurvesExtension(law, scales, stateGrid, parameterGrid, speeds, family, sense, defaultProjection(), side,
                      signsChoice, attributes, parallelMode, exclusionFactor),
      locus_(locus) {}

// The base class stores its projection by reference, so the value needs static storage; a
// temporary would be gone after construction.
template <class L>
Projection const& ContourCurvesExtension<L>::defaultProjection() {
  static Projection const p = Projection::Left;
  return p;
}

template <class L>
void ContourCurvesExtension<L>::setUpCurves(std::vector<::Curve<2>>& curves) {
  auto const& polylines = locus_.plCurve();
  // Gives one fresh curve per polyline in the same order; an empty polyline leaves an empty curve.
  curves.assign(polylines.size(), ::Curve<2>());
  auto curve = curves.begin();
  for (auto const& line : polylines) {
    curve->vCurve_.reserve(line.size());
    for (auto const& p : line) curve->vCurve_.push_back(VecMat::makeVector(p.coords_[0], p.coords_[1]));
    ++curve;
  }
}

template class ContourCurvesExtension<SecBif>;

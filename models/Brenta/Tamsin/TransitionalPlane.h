#pragma once
// The transitional map of the three-phase law in closed form along one
// secondary-bifurcation base line: for right states of the line between the
// umbilic point and the line's end, every left state of the line that a
// transitional shock joins to it (TransitionalMapUnit), as transitional-map
// points of the application's transitional interior and boundary.
//
// `make` replaces the whole content of the map: the right parameters
// s = sU + i h, h = (1 - sU) / 100, i = 1 ... 99, each give a curve of left
// parameters X2, X2 + h, ... up to X1, joined in the interior's list as one
// serpentine polyline (every second successful curve reversed); the
// boundary lists are the lower ends (X2) and the upper ends (X1) of the
// curves in order of s, and, when the line's end s = 1 has a transitional
// shock, its curve as a third list. A map that would pass maxMapPoints
// points stops with one "Error: " line and keeps what it holds; so does a
// line whose umbilic point rounds to its end (h = 0).
//
// Every point is marked as computed in closed form: the interior draws it
// and a later "Transitional Map" keeps it (it searches only other points).
//
// Pictures: the boundary's, the interior's and the boundary's again.
#include <cstddef>
#include <list>

#include "TamsinEnums.h"
#include "TamsinSecBifLine.h"
#include "numerics/basics/Scales.h"
#include "orbits/transitional/TransitionalBoundary.h"
#include "orbits/transitional/TransitionalInterior.h"
#include "results/MultiSpaceResult.h"

class TransitionalPlane : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Curve = std::list<TransMapPoint<2>>;

  // The most points of one curve.
  static constexpr std::size_t MAX_CURVE_POINTS = 100000;

  TransitionalPlane(TransitionalInterior<2>& interior, TransitionalBoundary<2>& boundary, ConsLaw<2> const& law,
                    Scales<2> const& scales, Sense const& sense, TamsinSecBifBaseLine const& baseLine)
      : interior_(interior), boundary_(boundary), law_(law), scales_(scales), sense_(sense), baseLine_(baseLine) {}

  void make() override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  // The most points of the whole map (interior and the line end's curve).
  std::size_t maxMapPoints = 1000000;

  // The transitional shocks that end at the state of parameter s of the
  // made line: appended to curve, from the left parameter X2 in steps of
  // `step` up to X1, and the shocks from X2 and X1 as the lower and upper
  // end points. False, changing nothing, when s has no transitional shock,
  // and also, with one "Error: " line, when the step is not a positive
  // finite number or the curve would have more than MAX_CURVE_POINTS
  // points. A step too small to change t ends the curve.
  static bool makeCorrespondingTransitionalCurve(ConsLaw<2> const& law, Scales<2> const& scales,
                                                 TamsinSecBifLine const& line, Curve& curve, TransMapPoint<2>& lower,
                                                 TransMapPoint<2>& upper, double s, double step, Sense sense);
  // The shock from left (reference state) to right (opposite state) with
  // the sense, completed as a transitional shock, and its classification.
  static void fillTransMapPoint(ConsLaw<2> const& law, Scales<2> const& scales, TransMapPoint<2>& point,
                                DVec const& left, DVec const& right, Sense sense, TransClassification classification);

private:
  using Picture = plenar::GeomObj (MultiSpaceResult::*)(plenar::Space const&) const;
  // The boundary's picture, the interior's and the boundary's again.
  plenar::GeomObj picture(plenar::Space const& space, Picture picture) const;

  TransitionalInterior<2>& interior_;
  TransitionalBoundary<2>& boundary_;
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Sense const& sense_;
  TamsinSecBifBaseLine const& baseLine_;
};

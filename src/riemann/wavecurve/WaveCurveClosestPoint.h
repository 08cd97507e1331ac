#pragma once
// The point of a wave curve (or of one of its segments) nearest to a guess
// state: the search walks the components of the container in order and the
// segments of each component's curve, keeps the strictly nearest foot of
// perpendicular (so of equally near candidates the first wins), writes the
// state found into the output point and locates it (component, segment
// index, parameter) with the state and speed interpolated there.
//
// A successful make marks the found state (at the found speed) and the
// reference state of the curve (at the same speed, the picture of a
// vertical wave-manifold view); a make that finds nothing warns ("no
// closest point was found; wave curve is empty") and keeps the markers.
// store makes the found state and speed current and, with keep, records a
// copy under the command line that finds it again: the curve's command name
// (its name unless given apart) + " Closest Point at point: " and the state;
// it does nothing when nothing was found.
#include <string>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "plot/MarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "search/InterpolatedClosestPoint.h"
#include "search/SearchableContainer.h"

template <std::size_t N>
class WaveCurveClosestPoint;

template <>
class WaveCurveClosestPoint<2>
    : public InterpolatedClosestPoint<VecMat::FixedVector<double, 2>, StateSpeedPoint<2>, InterpCurve<2>,
                                      WaveCurveComponent<2>, MultiSpaceResult> {
public:
  using Base = InterpolatedClosestPoint<VecMat::FixedVector<double, 2>, StateSpeedPoint<2>, InterpCurve<2>,
                                        WaveCurveComponent<2>, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;

  // All but the names by reference: the guess is the state the search
  // starts from (a listener writes the click into it), the output point
  // receives the state found. The command name begins the names of the
  // curve's commands; empty, it is the name.
  WaveCurveClosestPoint(std::string name, Scales<2> const& scales,
                        SearchableContainer<WaveCurveComponent<2>> const& container, DVec const& refPoint,
                        DVec& guess, DVec& outPoint, std::string commandName = {});
  WaveCurveClosestPoint(WaveCurveClosestPoint const&) = default;
  WaveCurveClosestPoint& operator=(WaveCurveClosestPoint const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override { return name_; }
  std::string const& commandName() const { return commandName_; }
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  // The state the search starts from, for the listeners that write it.
  DVec& guess() { return guess_; }
  MarkerSet<2> const& closestPointMarkers() const { return closestPointMarkers_; }
  MarkerSet<2> const& refPointMarkers() const { return refPointMarkers_; }

private:
  Scales<2> const& scales_;
  DVec const& refPoint_;
  DVec& guess_;
  std::string name_;
  std::string commandName_;
  MarkerSet<2> closestPointMarkers_;
  MarkerSet<2> refPointMarkers_;
};

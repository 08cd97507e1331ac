#pragma once
// The closest point on a classified shock-point curve (each point a shock:
// a left and a right state), such as a classified extension, the
// double-sonic or the secondary-bifurcation locus. C names the kind of
// classification the polylines come from.
//
// Before every search the current Sense and Projection settings choose the
// side whose states are measured (ClassShockInterpolatable). A successful
// make shows the interpolated shock point in a shock-point marker set; its
// picture draws the sides that the space and the settings call for. store
// with keep makes the found state current with the found speed; without
// keep it does nothing. Nothing is recorded in the tables.
#include <cstddef>

#include "plot/ShockPointMarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "search/ClassShockInterpolatable.h"
#include "results/SpaceType.h"
#include "search/ClosestPoint.h"

template <class C>
class ClassShockClosestPoint : public ClassShockInterpolatable,
                               public ClosestPoint<ClassShockPoint<2>, 2, MultiSpaceResult> {
public:
  using ClosestPointBase = ClosestPoint<ClassShockPoint<2>, 2, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  ClassShockClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector, Sense const& sense,
                         Projection const& projection, Scales<2> const& scales, DVec const& guess, DVec& outPoint)
      : ClosestPointBase(std::move(name), *this, selector, scales, guess, outPoint), senseSetting_(sense),
        projectionSetting_(projection), markers_(scales, closestPointMarkerType, plenar::Color::CORAL) {}
  ClassShockClosestPoint(std::string name, Polylines const& polylines, Sense const& sense,
                         Projection const& projection, Scales<2> const& scales, DVec const& guess, DVec& outPoint)
      : ClosestPointBase(std::move(name), *this, polylines, scales, guess, outPoint), senseSetting_(sense),
        projectionSetting_(projection), markers_(scales, closestPointMarkerType, plenar::Color::CORAL) {}
  ClassShockClosestPoint(ClassShockClosestPoint const&) = delete;
  ClassShockClosestPoint& operator=(ClassShockClosestPoint const&) = delete;

  void make() override {
    sense_ = senseSetting_;
    projection_ = projectionSetting_;
    ClosestPointBase::make();
    if (!found_) {
      Polylines const* list = searchedPolylines();
      reportNoClosestPoint(!list || list->empty(), "; target curve is empty");
      return;
    }
    markers_.points().assign(1, solInterpolatedPoint());
    markers_.make();
  }
  void store(bool keep) override {
    if (!keep) return;
    CurrentStateSpeed<2>::setState(outPoint_, "ClassShockClosestPoint::store");
    CurrentStateSpeed<2>::setSpeed(solInterpolatedPoint().shockSpeed_, "ClassShockClosestPoint::store");
  }
  // The left and right switches of the shock-point markers are set for the
  // space (a wave manifold by its name, the state space by the settings)
  // and stay so after the call.
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override {
    bool left = false, right = false, mapped = false;
    std::string const name = space.name();
    if (SpaceType::isWaveManifold(name)) SpaceType::findWaveManifoldMapType(name, left, right, mapped);
    else SpaceType::findStateSpaceProjections(senseSetting_, projectionSetting_, left, right);
    ShockPointMarkerSet<2>::doPlotLeft() = left;
    ShockPointMarkerSet<2>::doPlotRight() = right;
    return markers_.generalGeomObj(space);
  }

  // Moves the found point to the parameter t of the found segment (clamped
  // to the segment's ends for the output state); the found flag and the
  // found state of the last make stay.
  void resetParameter(double t) {
    solParameter_ = t;
    if (solIterator == solEnd_) return;
    if (isLast(solIterator)) {
      outPoint_ = state(*solIterator);
    } else {
      DVec const X0 = state(*solIterator), X1 = state(*std::next(solIterator));
      outPoint_ = t < 0.0 ? X0 : t > 1.0 ? X1 : X0 + t * (X1 - X0);
    }
    setSingleSolution(interpolate(solIterator, solEnd_, t));
  }

  ShockPointMarkerSet<2> const& markers() const { return markers_; }

private:
  Sense const& senseSetting_;
  Projection const& projectionSetting_;
  ShockPointMarkerSet<2> markers_;
};

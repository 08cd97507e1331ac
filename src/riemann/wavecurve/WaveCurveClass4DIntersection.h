#pragma once
// The crossing of a wave curve with a classified shock-point locus (such as
// the secondary-bifurcation locus), from a guess: closest points on the
// curve and on the locus are taken in turn, each from the other's result,
// until both land on the same bond of the curve and the same segment of the
// locus (at most 5 rounds after the first pair); the two lines through that
// bond and that segment are then crossed. The crossing counts when it lies
// on both (parameters within 0.001 of [0, 1], snapped to the ends when that
// close); both closest points are moved onto it.
//
// Failures warn ("WARNING: WaveCurveClass4DIntersection<Class4D>::make():
// no interection found", the text scripts rely on) and leave found false.
#include <cmath>
#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Scene.h"
#include "numerics/basics/GeomUtilities.h"
#include "plot/Marker.h"
#include "results/Result.h"
#include "results/StateSlots.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"
#include "search/ClassShockClosestPoint.h"

template <class Class4D>
class WaveCurveClass4DIntersection : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using LocusClosestPoint = ClassShockClosestPoint<Class4D>;
  using Polylines = typename LocusClosestPoint::Polylines;
  // Rounds of the two searches after the first pair.
  static constexpr int maxIterations = 5;
  // Line parameters this far outside [0, 1] still count, snapped to the end.
  static constexpr double parameterSlack = 0.001;

  WaveCurveClass4DIntersection(Scales<2> const& scales, WaveCurve<2> const& waveCurve,
                               CalcModeSelector<Polylines> const& selector, Sense const& sense,
                               Projection const& projection, DVec const& guess, DVec& result)
      : scales_(scales), waveCurve_(waveCurve), sense_(sense), guess_(guess), result_(result),
        waveCurveClosestPoint_("Wave Curve", scales, waveCurve, waveCurve.actualRefState(), workingPoint_, result),
        locusClosestPoint_("Secondary Bifurcation", selector, sense, projection, scales, workingPoint_, result) {}

  void make() override {
    result_ = DVec{0.0};
    StateSlots::wrote(result_, "WaveCurveClass4DIntersection::make");
    workingPoint_ = guess_;
    found_ = false;
    traceLine("initial point_ = ");
    if (!curveStep())
      return fail(false);
    traceLine("step 0: wave curve point_ = ");
    auto component = waveCurveClosestPoint_.componentPtr();
    auto index = waveCurveClosestPoint_.index();
    if (!locusStep())
      return fail(true);
    traceLine("step 0: line point_ = ");
    auto polyline = locusClosestPoint_.solBegin_;
    auto segment = locusClosestPoint_.solIterator;
    auto polylineEnd = locusClosestPoint_.solEnd_;
    bool converged = false;
    for (int k = 1; k <= maxIterations && !converged; ++k) {
      if (!curveStep())
        return fail(true);
      traceLine("step " + std::to_string(k) + " : wave curve point_ = ");
      if (!locusStep())
        return fail(true);
      traceLine("step " + std::to_string(k) + " : line point_ = ");
      converged = component == waveCurveClosestPoint_.componentPtr() && index == waveCurveClosestPoint_.index() &&
                  polyline == locusClosestPoint_.solBegin_ && segment == locusClosestPoint_.solIterator;
      component = waveCurveClosestPoint_.componentPtr();
      index = waveCurveClosestPoint_.index();
      polyline = locusClosestPoint_.solBegin_;
      segment = locusClosestPoint_.solIterator;
      polylineEnd = locusClosestPoint_.solEnd_;
    }
    if (!converged)
      ErrorLines::warning("WaveCurveClass4DIntersection<Class4D>::make():MAX_N_ITERATIONS (", maxIterations,
                          ") exceeded\n");
    if (!component || !component->curvePtr() || component->curvePtr()->size() < 2 || segment == polylineEnd)
      return fail(true);
    if (std::next(segment) == polylineEnd) {
      if (segment == polyline)
        return fail(true);
      --segment;
    }
    auto const& curve = *component->curvePtr();
    if (index + 1 >= curve.size())
      index = curve.size() - 2;
    DVec const A = curve.state(index), B = curve.state(index + 1);
    DVec const C = locusClosestPoint_.state(*segment), D = locusClosestPoint_.state(*std::next(segment));
    auto [s, t] = GeomUtilities::linesIntersection(A, B, C, D, result_);
    auto const inside = [](double p) { return -parameterSlack < p && p < 1.0 + parameterSlack; };
    if (!inside(s) || !inside(t)) {
      warnNotFound();
      return;
    }
    auto const snap = [](double& p) {
      if (std::fabs(p) < parameterSlack)
        p = 0.0;
      else if (std::fabs(p - 1.0) < parameterSlack)
        p = 1.0;
    };
    snap(s);
    snap(t);
    found_ = true;
    waveCurveClosestPoint_.reset(component, index, s);
    locusClosestPoint_.solIterator = segment;
    DVec const crossing = result_;
    locusClosestPoint_.resetParameter(t);
    result_ = crossing;
    StateSlots::wrote(result_, "WaveCurveClass4DIntersection::make");
  }

  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    plenar::Scene scene(space);
    if (found_ && space.dim() <= 2)
      scene.add(Marker<2>::intersectionMarker(scales_, result_, 0.0).shape(space, plenar::Color::FOREGROUND));
    return scene;
  }

  bool found() const { return found_; }
  DVec const& result() const { return result_; }
  WaveCurveClosestPoint<2> const& waveCurveClosestPoint() const { return waveCurveClosestPoint_; }
  LocusClosestPoint const& locusClosestPoint() const { return locusClosestPoint_; }

private:
  static void warnNotFound() {
    ErrorLines::warning("WaveCurveClass4DIntersection<Class4D>::make():no interection found\n");
  }
  // Reports the failure; after the first search the working point becomes
  // the result.
  void fail(bool keepWorkingPoint) {
    warnNotFound();
    if (keepWorkingPoint) {
      result_ = workingPoint_;
      StateSlots::wrote(result_, "WaveCurveClass4DIntersection::fail");
    }
    found_ = false;
  }
  bool curveStep() {
    waveCurveClosestPoint_.make();
    if (!waveCurveClosestPoint_.interpPointPtr())
      return false;
    workingPoint_ = waveCurveClosestPoint_.interpPointPtr()->state();
    return true;
  }
  bool locusStep() {
    locusClosestPoint_.make();
    if (!locusClosestPoint_.found_)
      return false;
    workingPoint_ = result_;
    return true;
  }
  void traceLine(std::string const& label) const {
    if (!Debug::debugging(WaveCurveChannels::waveCurveSecBifIntersection))
      return;
    std::ostringstream line;
    line << label << workingPoint_ << '\n';
    std::cerr << line.str();
  }

  Scales<2> const& scales_;
  WaveCurve<2> const& waveCurve_;
  Sense const& sense_;
  DVec const& guess_;
  DVec& result_;
  bool found_ = false;
  DVec workingPoint_{0.0};
  WaveCurveClosestPoint<2> waveCurveClosestPoint_;
  LocusClosestPoint locusClosestPoint_;
};

#pragma once
// Where a wave curve crosses the model's three secondary-bifurcation base
// lines (water, oil, gas; each made anew at every make, so they follow the
// viscosities), and the crossing nearest to a guess. Of the three nearest
// crossings the chosen one is the water line's when it is strictly nearer
// than both others, else the oil line's when strictly nearer than the gas
// line's, else the gas line's: ties go to the later line, and without any
// crossing the gas line's (empty) search is the chosen one. The chosen
// crossing is offered as the curve's interpolated point and its state is
// written into the output point; without a crossing the output point keeps
// its value.
//
// For the chosen crossing C, of line parameter sC, the result lists as
// transitional-map points the transitional shocks on its line that start
// or end at C, by the family and sense the curve was last made with:
//
//   Fast, Backward   C is a right state: the shocks from the left states
//                    P(X2), P(X2 + 0.001), ... and P(X1) to C;
//   Slow, Forward    C is a left state: for the right parameters
//                    s = sU + i (1 - sU) / 100, i = 1 .. 100, whose left
//                    interval [X2, X1] holds sC, the shock from C to P(s);
//   any other        none.
//
// Its picture (state space and wave manifold), with more than one such
// point, is a polyline through their left states and one through their
// right states, with the shock speed as third coordinate in a wave-manifold
// space; an empty scene otherwise, and nothing without a crossing. Nothing
// is stored; a kept store of a make without a crossing warns (the transitional
// wave group, which makes the crossing itself, says so in its own words).
#include <list>
#include <memory>
#include <string>

#include "InterpolatedLineIntersection.h"
#include "TamsinSecBifLine.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "orbits/transitional/TransMapPoint.h"
#include "results/MultiSpaceResult.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "search/AbstractInterpolated.h"

class WaveCurveSecBifLinesIntersection
    : public MultiSpaceResult,
      public AbstractInterpolated<StateSpeedPoint<2>, InterpCurve<2>, WaveCurveComponent<2>, MultiSpaceResult> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using LineSearch = InterpolatedLineIntersection<StateSpeedPoint<2>, InterpCurve<2>, WaveCurveComponent<2>, Result>;

  // The right-parameter step of the crossing as a left state: a hundredth
  // of the way from the umbilic point to the line's end.
  static constexpr int rightParameterCount = 100;
  // The left-parameter step of the transitional curves.
  static constexpr double curveStep = 0.001;

  WaveCurveSecBifLinesIntersection(ConsLaw<2> const& law, Scales<2> const& scales, WaveCurve<2> const& waveCurve,
                                   DVec const& guess, DVec& outPoint);
  // The searches refer to the lines of their own object.
  WaveCurveSecBifLinesIntersection(WaveCurveSecBifLinesIntersection const&) = delete;
  WaveCurveSecBifLinesIntersection& operator=(WaveCurveSecBifLinesIntersection const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& search_string() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  CurveIndex index() const override { return solutionIntersection().index(); }
  double parameter() const override { return solutionIntersection().parameter(); }
  std::shared_ptr<WaveCurveComponent<2>> componentPtr() const override {
    return solutionIntersection().componentPtr();
  }
  std::shared_ptr<StateSpeedPoint<2>> interpPointPtr() const override {
    return solutionIntersection().interpPointPtr();
  }

  LineSearch const& solutionIntersection() const;
  TamsinSecBifLine const& solutionLine() const;
  // The line of a label and its search.
  TamsinSecBifLine const& line(TamsinSecBifBaseLine label) const;
  LineSearch const& intersection(TamsinSecBifBaseLine label) const;
  std::list<TransMapPoint<2>> const& transitionalPoints() const { return transitionalPoints_; }

private:
  // The label of the chosen search.
  TamsinSecBifBaseLine solution() const;
  void fastBackwardPoints(TamsinSecBifLine const& line, DVec const& crossing, Sense sense);
  void slowForwardPoints(TamsinSecBifLine const& line, DVec const& crossing, Sense sense);

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  WaveCurve<2> const& waveCurve_;
  DVec& outPoint_;
  std::list<TransMapPoint<2>> transitionalPoints_;
  TamsinSecBifLine waterLine_;
  TamsinSecBifLine oilLine_;
  TamsinSecBifLine gasLine_;
  LineSearch waterIntersection_;
  LineSearch oilIntersection_;
  LineSearch gasIntersection_;
};

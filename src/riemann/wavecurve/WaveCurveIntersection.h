#pragma once
// The crossing of the left (forward) and right (backward) wave curves
// nearest to a guess point: the middle state of a Riemann solution.
//
// make finds the component of each curve nearest to the guess (closest-point
// searches), intersects every bond of the one with every bond of the other
// (only these two components), keeps the crossing nearest to the guess (the
// first in bond order among equally near ones), moves both closest points
// onto it and writes it into the result point. Nothing found: found is false
// and nothing is reported beyond the searches' own warnings.
#include <cstddef>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "results/MultiSpaceResult.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"

// Whether bond i of a (state i to i + 1) and bond j of b cross; s, t and x
// receive the parameters on the two bonds and the crossing.
template <std::size_t N>
bool intersectBondsOnCurves(InterpCurve<N> const& a, typename InterpCurve<N>::CurveIndex i, InterpCurve<N> const& b,
                            typename InterpCurve<N>::CurveIndex j, double& s, double& t,
                            VecMat::FixedVector<double, N>& x);

template <std::size_t N>
class WaveCurveIntersection;

template <>
class WaveCurveIntersection<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  struct Intersection {
    std::size_t leftIndex, rightIndex;
    double leftParameter, rightParameter;
    DVec point;
  };

  WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess, DVec& result,
                        Grid<2> const& grid, Scales<2> const& scales, Interval const& speedInterval);

  void make() override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  bool found() const { return found_; }
  DVec const& result() const { return result_; }

private:
  WaveCurve<2> const& left_;
  WaveCurve<2> const& right_;
  DVec& guess_;
  DVec& result_;
  Grid<2> const& grid_;
  Scales<2> const& scales_;
  Interval const& speedInterval_;
  bool found_ = false;

public:
  WaveCurveClosestPoint<2> leftClosestPoint;
  WaveCurveClosestPoint<2> rightClosestPoint;
};

extern template bool intersectBondsOnCurves<2>(InterpCurve<2> const&, InterpCurve<2>::CurveIndex,
                                               InterpCurve<2> const&, InterpCurve<2>::CurveIndex, double&, double&,
                                               VecMat::FixedVector<double, 2>&);

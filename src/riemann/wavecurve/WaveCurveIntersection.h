#pragma once
// The crossing of the left (forward) and right (backward) wave curves
// nearest to a guess point: the middle state of a Riemann solution.
//
// make runs the closest-point searches from the guess (nothing found on
// either curve: found is false), then intersects every bond of every
// component of the left curve with every bond of every component of the
// right one. Bonds of zero length (a reference state, a rarefaction that
// never left its start) cross nothing and are skipped. The crossings are
// kept in order of distance from the guess (equally near ones in the order
// found: left component, right component, left bond, right bond); make
// takes the nearest one that holds, moves both closest points onto it and
// writes it into the result point. No crossing: found is false and nothing
// is reported beyond the searches' own warnings. The other crossings stay
// available to the Riemann solution (select), which moves on to them when
// the waves through the nearest one are out of order.
//
// Built with the conservation law, the crossing of the two bonds (chords of
// the true curves) is refined onto the curves themselves: a rarefaction
// piece is its integral curve, followed by its ODE from the stored state
// that starts the bond; a shock piece is the Hugoniot locus of its
// reference state, (F(U) - F(U0)) x (G(U) - G(U0)) = 0; a composite piece
// is the curve of the composite states U of the base states B on the
// rarefaction it continues, F(U) - F(B) = lambda(B) (G(U) - G(B)), B
// followed along the rarefaction's integral curve and U solved by Newton's
// method (CompositeStates). Newton's method on the crossing of the two
// gives the middle state, and its speed on each side is the characteristic
// speed there (rarefaction), the Rankine-Hugoniot speed (shock) or the
// characteristic speed of its base state (composite); the closest points
// are moved to the bonds that hold it and carry that state and speed (and,
// on a composite, its base state). A crossing that cannot be refined is
// refused ("WARNING: WaveCurveIntersection<N>::make(): ..."). make passes
// over a crossing that cannot be refined and refuses only when none can
// (the warning names the nearest).
#include <cstddef>
#include <string>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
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
    WaveCurve<2>::ComponentPtr left, right;  // the components that hold the two bonds
  };

  WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess, DVec& result,
                        Grid<2> const& grid, Scales<2> const& scales, Interval const& speedInterval);
  // The same, refining each crossing onto the curves of the law.
  WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess, DVec& result,
                        Grid<2> const& grid, Scales<2> const& scales, Interval const& speedInterval,
                        ConsLaw<2> const& law);

  void make() override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  bool found() const { return found_; }
  DVec const& result() const { return result_; }

  // The crossings of the last make, nearest to the guess first.
  std::size_t crossingCount() const { return crossings_.size(); }
  // Which of them the closest points and the result point hold.
  std::size_t selected() const { return selected_; }
  // Moves the closest points and the result point onto crossing k (refined
  // onto the curves when built with the law); found tells whether it
  // holds. Nothing is written: refusal() says why a crossing did not hold.
  bool select(std::size_t k);
  std::string const& refusal() const { return refusal_; }

private:
  // Moves the crossing of the chords onto the curves (see above); false,
  // with the reason in refusal_, when it cannot.
  bool refine(Intersection const& crossing);

  WaveCurve<2> const& left_;
  WaveCurve<2> const& right_;
  DVec& guess_;
  DVec& result_;
  Grid<2> const& grid_;
  Scales<2> const& scales_;
  Interval const& speedInterval_;
  ConsLaw<2> const* law_ = nullptr;
  bool found_ = false;
  std::vector<Intersection> crossings_;
  std::size_t selected_ = 0;
  std::string refusal_;

public:
  WaveCurveClosestPoint<2> leftClosestPoint;
  WaveCurveClosestPoint<2> rightClosestPoint;
};

extern template bool intersectBondsOnCurves<2>(InterpCurve<2> const&, InterpCurve<2>::CurveIndex,
                                               InterpCurve<2> const&, InterpCurve<2>::CurveIndex, double&, double&,
                                               VecMat::FixedVector<double, 2>&);

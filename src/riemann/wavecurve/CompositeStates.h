#pragma once
// The states of the composite polylines of an extension put on the
// composite curve, with the stretches the contour leaves out filled in.
//
// A composite state U continues a state B of the rarefaction (the base
// curve): the shock from B to U travels at the characteristic speed of B,
//
//   F(U) - F(B) = lambda(B) (G(U) - G(B)),
//
// two equations in the two unknowns of U for a given B, solved by Newton's
// method from a guess. The classification already solves each contoured
// point so, to the looser tolerance of its sign classification; each is
// solved again here to a step at rounding level. What the
// contour cannot give are the composite states near their base states: it
// leaves out the cells within "Exclusion Factor 3D" cells of the base curve,
// where every state is a trivial extension. Near an inflection of the
// rarefaction the composite curve starts at the inflection state I itself,
// U - B shrinks to zero there, and the polyline jumps from I to the first
// contoured state by a chord whose states satisfy no jump condition.
//
// fill walks every jump of a polyline longer than one and a half cells of
// the state grid along the base curve, at most half a cell of the composite
// state a step, solving each state by Newton from a prediction: away from
// an inflection point U - I = -2 (B - I) to leading order (along the
// rarefaction the composite state leaves the inflection on the other side,
// twice as fast as its base, as for a cubic scalar flux), then the line
// through the last two solved states. A solution must stay near its
// prediction and off its base state (not the trivial root U = B); where it
// does not the step is halved, and states closer than half a step to the
// last one kept are left out (the weakest shocks, whose profiles are the
// hardest to judge). A walk starts at the inflection end if there is one,
// else (near an umbilic point the composite does not leave the inflection
// as for a cubic flux) at the other, and ends within a step of the far end.
// A jump that cannot be walked so cuts the line in two, and no chord across
// it is reported (the states the longer walk solved stay, with the end they
// were walked from; a piece of one point left by a cut is dropped).
//
// A filled point keeps the sign string and type of the contoured end of its
// jump; its coordinates, speed and characteristic speeds are its own.
#include <list>
#include <vector>

#include "concept/Curve.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/LociEnums.h"

class CompositeStates {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Line = std::list<ClassShockPoint<2>>;
  using Lines = std::list<Line>;

  // All by reference but the family and the sense; the grid gives the
  // cell widths and the domain.
  CompositeStates(ConsLaw<2> const& law, Scales<2> const& scales, ::Curve<2> const& base, Family family, Sense sense,
                  Grid<2> const& grid);

  // The composite state of base state B from guess into `point` (both
  // states, the speed lambda(B), the characteristic speeds; signs and type
  // untouched); false when Newton's method does not converge (a step of
  // 1e-11) to a state whose residual is at most 1e-9 times the flux jump.
  bool solve(DVec const& B, DVec const& guess, ClassShockPoint<2>& point) const;
  static bool solve(ConsLaw<2> const& law, Scales<2> const& scales, Family family, Sense sense, DVec const& B,
                    DVec const& guess, ClassShockPoint<2>& point);
  // Whether a solution U is the composite state predicted by guess: nearer
  // to it than half the prediction's distance from the base state B (so
  // not the trivial root U = B).
  static bool nearGuess(DVec const& B, DVec const& guess, DVec const& U);

  // Every point of the line solved again (a point whose solve fails is left
  // out), then its jumps walked: one line, or more where a jump was cut.
  Lines fill(Line const& line) const;
  // The points of the line solved again from their states, inflection
  // points kept as they are; a point whose solve fails is left out.
  Line solved(Line const& line) const;

  // The composite curve from the inflection point alone (for a work area on
  // which the contour finds none of it): walked along the base curve away
  // from the inflection, half a cell of the composite state a step, while the
  // states stay in the domain and keep the signs of a composite of the
  // family and sense; where a characteristic speed at the composite state
  // reaches the shock speed, the double sonic state there (by bisection)
  // ends the line with its type. Near an umbilic point the first state does
  // not leave the inflection as a cubic flux's does: where its prediction
  // fails, it is solved from guesses all round the inflection. Empty when
  // not even one state is solved.
  Line fromInflection(ClassShockPoint<2> const& inflection) const;

  // The base (rarefaction) state and the composite state of a point.
  DVec baseState(ClassShockPoint<2> const& p) const;
  DVec compositeState(ClassShockPoint<2> const& p) const;
  // The base curve's parameter, in [0, 1], of its point nearest to B.
  double parameterOf(DVec const& B) const;
  // The point of the polyline through v nearest to B: the first index of
  // its bond, and the fraction along the bond (returned).
  static double nearestOnPolyline(std::vector<DVec> const& v, DVec const& B, std::size_t& bond);

private:
  // The first composite state of base B walked from the inflection I, from
  // guesses all round I: false when none is solved.
  bool firstAway(DVec const& B, DVec const& I, ClassShockPoint<2>& point) const;
  // The points strictly between a and b, appended to `out` in order; false
  // when no walk arrived, and then the states of the walk that got further
  // are appended all the same, atB telling whether it started from b.
  bool walk(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, Line& out, bool& atB) const;
  // One walk from a towards b, its states in order from a; whether it
  // arrived near b. From an inflection point a the first prediction is the
  // cubic rule, then the chord; from any other, the chord.
  bool march(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, bool inflectionStart, Line& out) const;
  // The largest coordinate difference, in cells.
  double cells(DVec const& d) const;

  // -1 when the point's characteristic speeds lie on the sides of its
  // shock speed that a composite of the family and sense has (the sonic
  // base state not compared), else the position (left slow, left fast,
  // right slow, right fast) of the first that does not.
  int changedSign(ClassShockPoint<2> const& p) const;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  ::Curve<2> const& base_;
  Family family_;
  Sense sense_;
  Grid<2> const& grid_;
  DVec cell_;
};

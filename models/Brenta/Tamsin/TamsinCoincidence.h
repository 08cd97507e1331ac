#pragma once
// The coincidence locus of the three-phase law in closed form. Without
// gravity the flux Jacobian is the zero matrix at the three vertices of the
// saturation triangle reduced by the residual saturations, and 2 vel times
// the identity at the umbilic point
//
//   U = (muw, muo) / S,  S = (muw + muo) + mug,
//
// so the two characteristic speeds coincide exactly at these four states and
// nowhere else: the locus is four isolated points and no curve. make() lists
// them, in the order gas vertex (cnw, cno), water vertex (1 - cno - cng,
// cno), oil vertex (cnw, 1 - cng - cnw) and umbilic point, each with the slow
// characteristic speed at its state; no grid computation takes place, the
// grid values and the parallel mode are only kept by the base. The formulas
// are evaluated with whatever parameters the law holds at the make.
//
// At the umbilic point rounding can turn the double speed into a complex pair
// with an imaginary part of about 1e-8; a pair whose imaginary part lies
// within imaginaryTolerance() counts as real (its real part is the speed).
// A state with a truly complex pair gets speed 0.
//
// Name, store, pictures, JSON and the curve accessors are Coincidence<2>'s.
#include "loci/Coincidence.h"

class TamsinCoincidence : public Coincidence<2> {
public:
  TamsinCoincidence(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& values, Sense const& sense,
                    Projection const& projection, CurveAttributes const& attributes, Interval const& speeds,
                    ParallelMode const& mode);
  TamsinCoincidence(TamsinCoincidence const&) = default;
  TamsinCoincidence& operator=(TamsinCoincidence const&) = delete;

  // Empties both lists, then lists the four points. The law must be the
  // three-phase law (std::bad_cast otherwise, with both lists left empty).
  void make() override;

  // The largest imaginary part of the slow speed at a state whose speeds
  // count as real: relative to the speed scale of the scales (or to the
  // real part, when that is larger).
  double imaginaryTolerance(double realPart) const;

  // The last computed points (state and speed only).
  ClassPoint<2> umbilicPoint_;
  ClassPoint<2> wVertex_;
  ClassPoint<2> oVertex_;
  ClassPoint<2> gVertex_;
};

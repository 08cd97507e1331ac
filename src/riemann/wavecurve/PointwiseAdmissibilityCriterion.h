#pragma once
// An admissibility criterion that answers point by point, for the points P
// of a line (ClassPoint<2> on a Hugoniot locus, ClassShockPoint<2> on an
// extension): whether one point is admissible, and, where the answer
// changes between two neighbouring points a and b, the point put on the
// boundary (bound) and the end type of the junction there (endType).
//
// isAdmissible may run on several points at once from a parallel loop: it
// only reads the criterion. prepare, bound and endType run on the caller's
// thread; prepare runs once before the tests of a line, with its first
// point, and brings up to date what the tests share (so that no test on a
// worker thread refreshes a shared cache).
//
// midpoint(a, b) is the boundary point both viscous-profile criteria use:
// every number of the point (coordinates, shock speed, the real and
// imaginary part of every characteristic speed) the mean of a's and b's,
// its type "AdmissibilityBoundary", its signs those of a new point.
#include <cstddef>

#include "numerics/conslaw/ClassPoint.h"
#include "riemann/wavecurve/WaveCurveAdmissibilityCriterion.h"

template <class P, std::size_t N>
class PointwiseAdmissibilityCriterion : public WaveCurveAdmissibilityCriterion<N> {
public:
  using WaveCurveAdmissibilityCriterion<N>::WaveCurveAdmissibilityCriterion;

  // Nothing by default.
  virtual void prepare(P const& first) const;
  virtual WaveCurveComponentAdmissibility isAdmissible(P const& point) const = 0;
  virtual P bound(P const& a, P const& b) const = 0;
  virtual WaveCurveEndType endType(P const& a, P const& b) const = 0;

  static P midpoint(P const& a, P const& b);
};

extern template class PointwiseAdmissibilityCriterion<ClassPoint<2>, 2>;
extern template class PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>;

#pragma once
// What the optimiser of the speed range is given: the data of its objective
// and constraint callbacks, and the callbacks themselves with NLopt's
// signature (dimension, point, gradient output or null, user data).
#include "numerics/basics/Domain.h"
#include "numerics/conslaw/ConvexPolygon.h"
#include "numerics/conslaw/EigenvalueGradientJet.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

// The state domain as a convex polygon: the box (lo, (hi.x, lo.y), hi,
// (lo.x, hi.y)) or, for a Triangular domain, its triangle, shrunk by 1e-6.
class ConstraintData {
public:
  explicit ConstraintData(Domain<2> const& domain);

  ConvexPolygon polygon_;
};

class ObjectiveData {
public:
  explicit ObjectiveData(ConsLaw<2> const& law)
      : eigenvalues_(law), slowGradient_(law, Family::Slow), fastGradient_(law, Family::Fast) {}

  EigenvaluesExpression<2> eigenvalues_;
  EigenvalueGradientJet<2> slowGradient_;
  EigenvalueGradientJet<2> fastGradient_;
};

// The polygon's yield at x (data: ConstraintData); feasible where <= 0.
double speedRangeConstraint(unsigned n, double const* x, double* gradient, void* data);
// Re lambda_slow - |Im lambda_slow| (data: ObjectiveData).
double speedRangeMinObjective(unsigned n, double const* x, double* gradient, void* data);
// -(Re lambda_fast + |Im lambda_fast|) (data: ObjectiveData).
double speedRangeMaxObjective(unsigned n, double const* x, double* gradient, void* data);

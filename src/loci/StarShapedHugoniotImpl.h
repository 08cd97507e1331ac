#pragma once
// The closed-form Hugoniot locus of models whose locus is star-shaped about
// the reference state U0: every ray from U0 meets it where
//
//   U = U0 + r(t) (cos t, sin t),  r = N(t) / D(t),
//   N = a s^2 + b s c + c c^2,  D = d s^3 + e s^2 c + f s c^2 + g c^3,
//
// s = sin t, c = cos t, t in [-pi/2, pi/2] with r allowed to be negative
// (so every direction is covered once). The seven coefficients come from
// the law (ConsLaw<2>::hugoniotCoefficients).
//
// make() finds the straight lines contained in the locus (common roots of N
// and D, whose factors it divides out), the asymptotic directions (the other
// roots of D), the angles at which the locus meets the domain boundary,
// keeps the angle intervals whose arcs lie inside the domain and samples
// each arc with about one cell size of arc length per step. Polynomial
// equations in the angle are solved for t = tan(angle) when |d| >= |g|
// (the tangent form), otherwise for u = cot(angle).
#include <cstddef>
#include <list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"

// The real roots of a t^3 + b t^2 + c t + d written to the first places of
// roots (at least three places); returns their number.
int cubicEquationSolver(double a, double b, double c, double d, std::span<double> roots);

class StarShapedHugoniotImpl {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Polylines = std::list<std::list<ConsPoint<2>>>;

  StarShapedHugoniotImpl(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid, DVec const& refState,
                         Polylines& output);

  // Appends the polylines of the locus of the current reference state to
  // the output list (the owner empties it before); nothing when the
  // reference state lies outside the grid's domain.
  void make();

  // Hands the points of polylines that are no longer needed to the calling
  // thread's reserve of list nodes (up to a bound), from which make() takes
  // the nodes of the points it appends instead of allocating each; the
  // polylines are left empty. The points made are the same either way.
  static void recycle(Polylines& polylines);

  void formulae(double theta, double& N, double& D, double& dN, double& dD, bool withDerivatives) const;
  double radius(double theta) const;
  double deltaTheta(double theta) const;

  void calculateAsymptoticAngles();
  void calculateBoundaryIntersectionAnglesForCubicDenominator();
  void calculateBoundaryIntersectionAnglesForQuadraticDenominator();
  void calculateBoundaryIntersectionAnglesForLinearDenominator();
  void calculatePairedAngles();
  void calculateBoundaryIntersectionAnglesForLines();

  std::vector<double> const& lineAngles() const { return lineAngles_; }
  std::vector<double> const& asymptoticAngles() const { return asymptoticAngles_; }
  std::vector<double> const& boundaryAngles() const { return boundaryAngles_; }
  std::vector<std::pair<DVec, DVec>> const& lineSegments() const { return lineSegments_; }

private:
  // The angles of the real roots of the polynomial whose coefficients are
  // given highest power of s first (tangent or cotangent form).
  std::vector<double> rootAngles(std::vector<double> const& coeffs) const;
  // The current numerator and denominator as coefficient lists, highest
  // power of s first.
  std::vector<double> numeratorCoefficients() const;
  std::vector<double> denominatorCoefficients() const;
  // Boundary angles from the current forms (cubic or quadratic denominator).
  void boundaryAnglesFromForms(char const* function);
  // The edge parameter of the point of the locus at the angle on the edge.
  double edgeParameter(int edge, DVec const& P) const;
  bool insideDomain(DVec const& P) const;
  // formulae with the sine s and cosine c of theta given.
  void formulae(double s, double c, double theta, double& N, double& D, double& dN, double& dD,
                bool withDerivatives) const;
  // The derivatives of N and D along the angle at its sine s and cosine c.
  void derivatives(double s, double c, double& dN, double& dD) const;
  // A point of the locus with the sine and cosine of its angle and the
  // numerator N and denominator D there, so that a step from it evaluates
  // neither a trigonometric function nor N and D at its angle again.
  struct Sample {
    double s = 0.0, c = 0.0, N = 0.0, D = 0.0;
    DVec P{0.0};
  };
  Sample sampleAt(double theta) const;
  // deltaTheta from the sample at theta; `end` gets the sample at theta +
  // step when the step's chord test accepted it (empty when the halvings ran
  // out), so that the next step does not evaluate it again.
  double deltaTheta(double theta, Sample const& at, std::optional<Sample>& end) const;
  // The points of the arc from the angle from to the angle to, both
  // included, steps of deltaTheta apart, that lie in the domain.
  std::list<ConsPoint<2>> arcStretch(double from, double to) const;
  // Samples the arc of the interval (ta, tb), which the arc loop sampled
  // from the angle first to the angle reached, on to both ends: the
  // polyline that holds its first sample (startComp) back to ta, the one
  // that holds its last (endComp) on to tb; a null polyline is left as it is
  // (its end of the arc lay outside the domain).
  void closeArcEnds(std::list<ConsPoint<2>>* startComp, std::list<ConsPoint<2>>* endComp, double ta, double first,
                    double reached, double tb) const;
  DVec pointAt(double theta) const;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Grid<2> const& grid_;
  DVec const& refState_;
  Polylines& output_;
  double a_ = 0.0, b_ = 0.0, c_ = 0.0, d_ = 0.0, e_ = 0.0, f_ = 0.0, g_ = 0.0;
  bool tangentForm_ = true;
  std::size_t nLinePoints_ = 0;
  double h_ = 0.0;
  std::vector<double> lineAngles_;
  std::vector<std::pair<DVec, DVec>> lineSegments_;
  std::vector<double> originAngles_;
  std::vector<double> asymptoticAngles_;
  std::vector<double> boundaryAngles_;
};

#include "loci/StarShapedHugoniotImpl.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "helia/Debug.h"
#include "numerics/basics/EigenProblem.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"

namespace {


constexpr double pi = std::numbers::pi;

// Tolerances and margins, by role.
// Coefficients of a cubic below this (in absolute value) count as zero.
constexpr double tiny = 1e-30;
// A denominator of r = N / D below this draws a warning of a division by
// zero.
constexpr double DENOMINATOR_WARNING = 1e-15;
// A root angle of the numerator this close to one of the denominator makes
// the pair a straight line of the locus instead of an asymptote. Dividing
// out a factor that is not quite common moves the locus by about the
// angles' distance (a state off it by that much in its jump condition), so
// only roots that agree to about the square root of the rounding count as
// one; roots farther apart are an arc that swings through U0 between them,
// which the arc sampling follows (deltaTheta).
constexpr double COMMON_ROOT_TOLERANCE = 1e-8;
// The parameter along an edge of the domain at which the locus meets it
// counts as on the edge within [-margin, 1 + margin].
constexpr double EDGE_PARAMETER_MARGIN = 1e-6;
constexpr double EDGE_PARAMETER_UPPER = 1.000001;  // 1 + EDGE_PARAMETER_MARGIN
// A point counts as inside the domain this far outside (a fraction of the
// domain's width and height).
constexpr double DOMAIN_MARGIN = 1e-6;
// Boundary angles closer than this to the first of their run count once.
constexpr double ANGLE_MERGE_WIDTH = 1e-6;
// An arc's end angle that lies on an asymptote moves this far into the arc.
constexpr double ASYMPTOTE_OFFSET = 1e-6;
// Each arc is drawn from and to this fraction of its angle interval inside
// its ends: the weights of the end angles (ARC_END_KEEP = 1 - ARC_END_INSET).
constexpr double ARC_END_INSET = 1e-6;
constexpr double ARC_END_KEEP = 0.999999;
// The factor between the steps that the arcs of a domain need at most and
// the steps allowed (rounding of the step, angles at the interval ends).
constexpr double ARC_STEP_SAFETY = 2.0;
// An angle step is halved at most this often to bring its chord within a
// cell (2^-60 of a cell's angle is below the angle's rounding).
constexpr int MAX_STEP_HALVINGS = 60;
// The stretch sampled on from an arc's inset end to its boundary angle is
// a fraction 1e-6 of the arc's angle and a step: a few cells of arc. This
// bounds it should the steps shrink without end.
constexpr std::size_t MAX_END_STRETCH = 1000;

// The warning of a denominator of r = N / D at theta that is about zero,
// written at every evaluation of the formulae there. The message is built
// out of line: the formulae are evaluated at every sample of every arc.
[[gnu::cold, gnu::noinline]] void warnPole(double theta) {
  ErrorLines::warning("StarShapedHugoniotImpl::radius(): division by zero for theta = ", theta, '\n');
}
inline void warnIfPole(double D, double theta) {
  if (std::abs(D) < DENOMINATOR_WARNING) warnPole(theta);
}

// The calling thread's reserve of list nodes (StarShapedHugoniotImpl::
// recycle), and its bound: about the points of a few loci (the equilibria
// hand back the points of each locus once they have its table).
constexpr std::size_t NODE_RESERVE_LIMIT = 1 << 15;
std::list<ConsPoint<2>>& nodeReserve() {
  thread_local std::list<ConsPoint<2>> reserve;
  return reserve;
}

// Appends the point P (a default point with these coordinates) to the list,
// in a node of the reserve (the thread's, looked up once per loop) when it
// holds one.
void appendPoint(std::list<ConsPoint<2>>& list, std::list<ConsPoint<2>>& reserve,
                 VecMat::FixedVector<double, 2> const& P) {
  ConsPoint<2> p;
  p.coords_ = P;
  if (reserve.empty()) {
    list.push_back(p);
    return;
  }
  list.splice(list.end(), reserve, reserve.begin());
  list.back() = p;
}

enum Edge { LeftEdge, BottomEdge, DiagonalEdge, RightEdge, TopEdge };
char const* const edgeNames[] = {"left boundary", "bottom boundary", "diagonal boundary", "right boundary",
                                 "top boundary"};

}  // namespace

int cubicEquationSolver(double a, double b, double c, double d, std::span<double> roots) {
  double const m = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)});
  if (m <= tiny) {
    ErrorLines::warning("cubicEquationSolver(): all coefficients are less than ", tiny, " in absolute value\n");
    ErrorLines::warning("cubicEquationSolver(): coeficients are a=", a, ", b=", b, ", c=", c, ", d=", d,
                        ", for a polynomial in the form a t^3 + b t^2 + c t + d\n");
  } else {
    a /= m;
    b /= m;
    c /= m;
    d /= m;
  }
  if (std::abs(a) > tiny) {
    double const D0 = b * b - 3 * a * c;
    double const D1 = 2 * b * b * b - 9 * a * b * c + 27 * a * a * d;
    double const Delta = 18 * a * b * c * d - 4 * b * b * b * d + b * b * c * c - 4 * a * c * c * c - 27 * a * a * d * d;
    if (std::abs(Delta) < tiny) {
      if (std::abs(D0) < tiny) {
        roots[0] = -b / (3 * a);
        return 1;
      }
      // A double root and a simple one.
      roots[0] = (9 * a * d - b * c) / (2 * D0);
      roots[1] = (4 * a * b * c - 9 * a * a * d - b * b * b) / (a * D0);
      return 2;
    }
    if (Delta > 0) {
      // Three real roots: the trigonometric form of the depressed cubic.
      double const p = (3 * a * c - b * b) / (3 * a * a);
      double const q = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
      // Three distinct real roots need p < 0; p >= 0 here is a triple root
      // whose discriminant rounding has made positive (the trigonometric
      // form would give NaN).
      if (!(p < 0)) {
        roots[0] = -b / (3 * a);
        return 1;
      }
      // Rounding may carry the argument just beyond [-1, 1] near multiple roots.
      double const phi = std::acos(std::clamp((3 * q / (2 * p)) * std::sqrt(-3 / p), -1.0, 1.0));
      for (int k = 0; k < 3; ++k)
        roots[k] = 2 * std::sqrt(-p / 3) * std::cos((phi - 2 * pi * k) / 3) - b / (3 * a);
      return 3;
    }
    // One real root: Cardano with the real cube root. The square root takes
    // the sign of D1, so that the two terms never cancel: with the other sign
    // C vanishes for a t^3 + d = 0 with d < 0 (x^3 = 8) and the root is 0/0.
    double const sq = a * std::sqrt(-27 * Delta);
    double const C = std::cbrt((D1 + (D1 < 0 ? -sq : sq)) / 2);
    roots[0] = -(b + C + D0 / C) / (3 * a);
    return 1;
  }
  if (std::abs(b) > tiny) {
    double const delta = c * c - 4 * b * d;
    if (std::abs(delta) < tiny) {
      roots[0] = -c / (2 * b);
      return 1;
    }
    if (delta < 0) return 0;
    roots[0] = (std::sqrt(delta) - c) / (2 * b);
    roots[1] = (-c - std::sqrt(delta)) / (2 * b);
    return 2;
  }
  if (std::abs(c) > tiny) {
    roots[0] = -d / c;
    return 1;
  }
  return 0;
}

void StarShapedHugoniotImpl::recycle(Polylines& polylines) {
  std::list<ConsPoint<2>>& reserve = nodeReserve();
  for (auto& line : polylines) {
    if (reserve.size() >= NODE_RESERVE_LIMIT) break;
    reserve.splice(reserve.end(), line);
  }
  polylines.clear();
}

StarShapedHugoniotImpl::StarShapedHugoniotImpl(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid,
                                               DVec const& refState, Polylines& output)
    : law_(law), scales_(scales), grid_(grid), refState_(refState), output_(output) {}

std::vector<double> StarShapedHugoniotImpl::rootAngles(std::vector<double> const& coeffs) const {
  std::vector<double> p = coeffs;
  if (!tangentForm_) std::reverse(p.begin(), p.end());
  double r[3] = {0, 0, 0};
  int n = 0;
  if (p.size() == 4) {
    n = cubicEquationSolver(p[0], p[1], p[2], p[3], r);
  } else if (p.size() == 3) {
    double x1r, x1i, x2r, x2i;
    if (std::abs(p[0]) > tiny) {
      if (quadraticEquationSolver(p[0], p[1], p[2], x1r, x1i, x2r, x2i)) {
        r[0] = x1r;
        r[1] = x2r;
        n = 2;
      }
    } else {
      n = cubicEquationSolver(0.0, p[0], p[1], p[2], r);
    }
  } else if (p.size() == 2) {
    n = cubicEquationSolver(0.0, 0.0, p[0], p[1], r);
  }
  std::vector<double> angles;
  for (int i = 0; i < n; ++i) {
    if (tangentForm_) {
      angles.push_back(std::atan2(r[i], 1.0));
    } else {
      double th = std::atan2(1.0, r[i]);
      if (th > pi / 2) th -= pi;
      angles.push_back(th);
    }
  }
  return angles;
}

std::vector<double> StarShapedHugoniotImpl::numeratorCoefficients() const {
  switch (lineAngles_.size()) {
    case 1: return tangentForm_ ? std::vector<double>{b_, c_} : std::vector<double>{a_, b_};
    case 2: return {c_};
    default: return {a_, b_, c_};
  }
}

std::vector<double> StarShapedHugoniotImpl::denominatorCoefficients() const {
  switch (lineAngles_.size()) {
    case 1: return tangentForm_ ? std::vector<double>{e_, f_, g_} : std::vector<double>{d_, e_, f_};
    case 2: return {f_, g_};
    default: return {d_, e_, f_, g_};
  }
}

void StarShapedHugoniotImpl::formulae(double theta, double& N, double& D, double& dN, double& dD,
                                      bool withDerivatives) const {
  formulae(std::sin(theta), std::cos(theta), theta, N, D, dN, dD, withDerivatives);
}

// The formulae, the sample and the domain test are inlined into the arc loops,
// which evaluate them at every step.
[[gnu::always_inline]] inline void StarShapedHugoniotImpl::formulae(double s, double c, double theta, double& N,
                                                                   double& D, double& dN, double& dD,
                                                                   bool withDerivatives) const {
  switch (lineAngles_.size()) {
    case 1:
      if (tangentForm_) {
        N = b_ * s + c_ * c;
        D = e_ * s * s + f_ * s * c + g_ * c * c;
      } else {
        N = a_ * s + b_ * c;
        D = d_ * s * s + e_ * s * c + f_ * c * c;
      }
      break;
    case 2:
      N = c_;
      D = f_ * s + g_ * c;
      break;
    default:
      N = a_ * s * s + b_ * s * c + c_ * c * c;
      D = d_ * s * s * s + e_ * s * s * c + f_ * s * c * c + g_ * c * c * c;
  }
  warnIfPole(D, theta);
  if (withDerivatives) derivatives(s, c, dN, dD);
}

[[gnu::always_inline]] inline void StarShapedHugoniotImpl::derivatives(double s, double c, double& dN,
                                                                       double& dD) const {
  dN = 2 * (a_ - c_) * s * c + b_ * (c * c - s * s);
  dD = s * s * (3 * d_ * c - e_ * s - 2 * f_ * c) + c * c * (2 * e_ * s + f_ * c - 3 * g_ * s);
}

[[gnu::always_inline]] inline StarShapedHugoniotImpl::Sample StarShapedHugoniotImpl::sampleAt(double theta) const {
  // The sine and cosine once for the radius and the direction.
  Sample out;
  out.s = std::sin(theta);
  out.c = std::cos(theta);
  double dN, dD;
  formulae(out.s, out.c, theta, out.N, out.D, dN, dD, false);
  out.P = refState_ + (out.N / out.D) * VecMat::makeVector(out.c, out.s);
  return out;
}

[[gnu::always_inline]] inline bool StarShapedHugoniotImpl::insideDomain(DVec const& P) const {
  DVec const& lo = grid_.lower_;
  DVec const& up = grid_.upper_;
  double const dx = up[0] - lo[0], dy = up[1] - lo[1];
  if (grid_.shape_ == Shape::Triangular)
    return P[0] - lo[0] > -DOMAIN_MARGIN * dx && P[1] - lo[1] > -DOMAIN_MARGIN * dy &&
           -dy * (P[0] - up[0]) - dx * (P[1] - lo[1]) > -DOMAIN_MARGIN * dx * dy;
  return P[0] - lo[0] > -DOMAIN_MARGIN * dx && up[0] - P[0] > -DOMAIN_MARGIN * dx &&
         P[1] - lo[1] > -DOMAIN_MARGIN * dy && up[1] - P[1] > -DOMAIN_MARGIN * dy;
}

double StarShapedHugoniotImpl::radius(double theta) const {
  double N, D, dN, dD;
  formulae(theta, N, D, dN, dD, false);
  return N / D;
}

// The arc length of r(t) per unit angle is sqrt(r^2 + r'^2) = sqrt(N^2 + q^2)
// / |D| with q = N' - r D'; a step of h times its inverse (at most h) moves
// about one cell size along the arc.
//
// That rate is the one at the start of the step. Where N and D have two
// roots close together (a locus that nearly holds a straight line through
// U0, as the three-phase law's does near its lines of symmetry), the rate
// grows like 1 / (t - t_D)^2 towards the root t_D of D: a step sized at its
// start can leap over the whole stretch where r runs from the nearby curve
// through 0 (U0 itself) to the domain's boundary, and over the pole, which
// ends the arc with that stretch lost. So the step goes at most half way
// to the next pole, and is halved until each half of it spans at most a
// cell of chord and the whole at most one and a half.
double StarShapedHugoniotImpl::deltaTheta(double theta) const {
  std::optional<Sample> end;
  return deltaTheta(theta, sampleAt(theta), end);
}

// The sine and cosine of theta and N and D there are the sample's; a halved step ends where
// the midpoint of the step before it lay (theta + step / 2 is exactly that
// angle), so the midpoint's sample becomes the end's and only the new
// midpoint is evaluated. Each evaluation at an angle that the direct
// evaluation would repeat still writes its warning of a pole.
double StarShapedHugoniotImpl::deltaTheta(double theta, Sample const& at, std::optional<Sample>& end) const {
  // N and D at theta are the sample's (the formulae at its sine and cosine).
  double const N = at.N, D = at.D;
  warnIfPole(D, theta);
  double dN, dD;
  derivatives(at.s, at.c, dN, dD);
  double const q = dN - (N / D) * dD;
  double const g = std::min(1.0, std::abs(D) / std::sqrt(N * N + q * q));
  double step = h_ * g;
  for (double pole : asymptoticAngles_)
    if (pole > theta) step = std::min(step, 0.5 * (pole - theta));
  end.reset();
  DVec const& P0 = at.P;
  Sample mid = sampleAt(theta + 0.5 * step), last = sampleAt(theta + step);
  for (int halvings = 0; halvings < MAX_STEP_HALVINGS; ++halvings) {
    if (halvings > 0) {
      last = mid;
      mid = sampleAt(theta + 0.5 * step);
      warnIfPole(last.D, theta + step);
    }
    DVec const& Pm = mid.P;
    DVec const& P1 = last.P;
    if (VecMat::norm(Pm - P0) <= h_ && VecMat::norm(P1 - Pm) <= h_ && VecMat::norm(P1 - P0) <= 1.5 * h_) {
      end = last;
      break;
    }
    step *= 0.5;
  }
  return step;
}

void StarShapedHugoniotImpl::calculateAsymptoticAngles() {
  std::vector<double> const numer = rootAngles({a_, b_, c_});
  std::vector<double> const denom = rootAngles({d_, e_, f_, g_});
  lineAngles_.clear();
  originAngles_.clear();
  asymptoticAngles_.clear();
  std::vector<bool> matched(numer.size(), false);
  for (double th : denom) {
    bool found = false;
    for (std::size_t i = 0; i < numer.size(); ++i)
      if (std::abs(numer[i] - th) < COMMON_ROOT_TOLERANCE) {
        found = true;
        matched[i] = true;
        break;
      }
    (found ? lineAngles_ : asymptoticAngles_).push_back(th);
  }
  for (std::size_t i = 0; i < numer.size(); ++i)
    if (!matched[i]) originAngles_.push_back(numer[i]);
  std::sort(asymptoticAngles_.begin(), asymptoticAngles_.end());

  // Divide the common linear factors out of N and D.
  if (lineAngles_.size() == 1) {
    double const t0 = std::tan(lineAngles_[0]);
    if (tangentForm_) {
      double const a = a_, b = b_, d = d_, e = e_, f = f_;
      c_ = a * t0 + b;
      b_ = a;
      a_ = 0;
      g_ = t0 * (d * t0 + e) + f;
      f_ = d * t0 + e;
      e_ = d;
      d_ = 0;
    } else {
      double const u0 = 1.0 / t0;
      double const b = b_, c = c_, e = e_, f = f_, g = g_;
      a_ = c * u0 + b;
      b_ = c;
      c_ = 0;
      d_ = u0 * (g * u0 + f) + e;
      e_ = g * u0 + f;
      f_ = g;
      g_ = 0;
    }
  } else if (lineAngles_.size() == 2) {
    double const t3 = asymptoticAngles_.empty() ? 0.0 : std::tan(asymptoticAngles_[0]);
    double const a = a_, d = d_;
    c_ = a;
    a_ = b_ = 0;
    f_ = d;
    g_ = -d * t3;
    d_ = e_ = 0;
  }

  if (Debug::debugging(LociChannels::starShapedHugoniot)) {
    std::cerr << "StarShapedHugoniotImpl::calculateAsymptoticAngles():\n";
    for (std::size_t i = 0; i < numer.size(); ++i) std::cerr << "numer angle #" << i << ": " << numer[i] << '\n';
    for (std::size_t i = 0; i < denom.size(); ++i) std::cerr << "denom angle #" << i << ": " << denom[i] << '\n';
    for (std::size_t i = 0; i < lineAngles_.size(); ++i)
      std::cerr << "line angle #" << i << ": " << lineAngles_[i] << '\n';
    for (std::size_t i = 0; i < originAngles_.size(); ++i)
      std::cerr << "origin angle #" << i << ": " << originAngles_[i] << '\n';
    for (std::size_t i = 0; i < asymptoticAngles_.size(); ++i)
      std::cerr << "asymptotic angle #" << i << ": " << asymptoticAngles_[i] << '\n';
    std::cerr << "a_, b_, c_, d_, e_, f_, g_ = " << a_ << ' ' << b_ << ' ' << c_ << ' ' << d_ << ' ' << e_ << ' '
              << f_ << ' ' << g_ << '\n';
  }
}

StarShapedHugoniotImpl::DVec StarShapedHugoniotImpl::pointAt(double theta) const { return sampleAt(theta).P; }

double StarShapedHugoniotImpl::edgeParameter(int edge, DVec const& P) const {
  DVec const& lo = grid_.lower_;
  DVec const& up = grid_.upper_;
  double const dx = up[0] - lo[0], dy = up[1] - lo[1];
  switch (edge) {
    case LeftEdge:
    case RightEdge: return (P[1] - lo[1]) / dy;
    case BottomEdge:
    case TopEdge: return (P[0] - lo[0]) / dx;
    default: return (dy * (P[1] - lo[1]) - dx * (P[0] - up[0])) / (dx * dx + dy * dy);
  }
}

// Each edge line gives N (beta s + alpha c) + K D = 0 (vertical edges:
// alpha = 1, beta = 0; horizontal: alpha = 0, beta = 1; the diagonal:
// alpha = dy, beta = dx), a form one degree above N, i.e. of D's degree.
void StarShapedHugoniotImpl::boundaryAnglesFromForms(char const* function) {
  boundaryAngles_.clear();
  DVec const& lo = grid_.lower_;
  DVec const& up = grid_.upper_;
  double const dx = up[0] - lo[0], dy = up[1] - lo[1];
  double const x0 = refState_[0], y0 = refState_[1];
  bool const triangle = grid_.shape_ == Shape::Triangular;
  std::vector<int> edges{LeftEdge, BottomEdge};
  if (triangle) {
    edges.push_back(DiagonalEdge);
  } else {
    edges.push_back(RightEdge);
    edges.push_back(TopEdge);
  }
  std::vector<double> const n = numeratorCoefficients();
  std::vector<double> const dd = denominatorCoefficients();
  bool const debug = Debug::debugging(LociChannels::starShapedHugoniot);
  for (int edge : edges) {
    double alpha = 0, beta = 0, K = 0;
    switch (edge) {
      case LeftEdge: alpha = 1, K = x0 - lo[0]; break;
      case RightEdge: alpha = 1, K = x0 - up[0]; break;
      case BottomEdge: beta = 1, K = y0 - lo[1]; break;
      case TopEdge: beta = 1, K = y0 - up[1]; break;
      default: alpha = dy, beta = dx, K = dy * (x0 - up[0]) + dx * (y0 - lo[1]);
    }
    std::vector<double> eq(dd.size(), 0.0);
    for (std::size_t i = 0; i < eq.size(); ++i) {
      double v = K * dd[i];
      if (i < n.size()) v += beta * n[i];
      if (i >= 1 && i - 1 < n.size()) v += alpha * n[i - 1];
      eq[i] = v;
    }
    std::vector<double> angles;
    if (dd.size() == 2) {
      // Linear denominator: N = c_, the single angle directly.
      if (edge == LeftEdge || edge == RightEdge)
        angles.push_back(std::atan2(-(K * g_ + c_), K * f_));
      else if (edge == BottomEdge || edge == TopEdge)
        angles.push_back(std::atan2(-K * g_, K * f_ + c_));
      else
        angles.push_back(std::atan2(-(K * f_ + c_ * dx), K * g_ + c_ * dy));
    } else {
      angles = rootAngles(eq);
      // A reference state on the edge's line (K = 0) makes the equation
      // N (beta s + alpha c) = 0, whose polynomial in the solved variable
      // can lose its leading power: the lost root lies at infinity, the
      // direction c = 0 in the tangent form and s = 0 in the cotangent form.
      // On a lower edge that direction runs along the edge into the domain,
      // and the arcs beside it would otherwise be paired across it.
      double const lead = tangentForm_ ? eq.front() : eq.back();
      double largest = 0;
      for (double v : eq) largest = std::max(largest, std::abs(v));
      if (largest > 0 && std::abs(lead) <= tiny * largest) angles.push_back(tangentForm_ ? pi / 2 : 0.0);
    }
    if (debug) std::cerr << "StarShapedHugoniotImpl::" << function << "(): " << edgeNames[edge] << '\n';
    for (double th : angles) {
      DVec const P = pointAt(th);
      double const al = edgeParameter(edge, P);
      if (debug) {
        std::cerr << "angle = " << th << "; radius = " << radius(th) << "; u = " << P[0] << "; v = " << P[1]
                  << "; alpha = " << al;
        switch (edge) {
          case LeftEdge: std::cerr << "; expect u = " << lo[0]; break;
          case RightEdge: std::cerr << "; expect u = " << up[0]; break;
          case BottomEdge: std::cerr << "; expect v = " << lo[1]; break;
          case TopEdge: std::cerr << "; expect v = " << up[1]; break;
          default: break;
        }
        std::cerr << '\n';
      }
      if (-EDGE_PARAMETER_MARGIN < al && al < EDGE_PARAMETER_UPPER) boundaryAngles_.push_back(th);
    }
  }
}

void StarShapedHugoniotImpl::calculateBoundaryIntersectionAnglesForCubicDenominator() {
  boundaryAnglesFromForms("calculateBoundaryIntersectionAnglesForCubicDenominator");
}

void StarShapedHugoniotImpl::calculateBoundaryIntersectionAnglesForQuadraticDenominator() {
  boundaryAnglesFromForms("calculateBoundaryIntersectionAnglesForQuadraticDenominator");
}

void StarShapedHugoniotImpl::calculateBoundaryIntersectionAnglesForLinearDenominator() {
  boundaryAnglesFromForms("calculateBoundaryIntersectionAnglesForLinearDenominator");
}

void StarShapedHugoniotImpl::calculatePairedAngles() {
  bool const debug = Debug::debugging(LociChannels::starShapedHugoniot);
  auto list = [&](char const* what, char const* label) {
    if (!debug) return;
    std::cerr << "StarShapedHugoniotImpl::calculateBoundaryIntersectionAngles(): " << what;
    for (std::size_t i = 0; i < boundaryAngles_.size(); ++i)
      std::cerr << label << i << ": " << boundaryAngles_[i] << '\n';
  };
  std::vector<double>& v = boundaryAngles_;
  v.push_back(-pi / 2);
  v.push_back(pi / 2);
  v.insert(v.end(), asymptoticAngles_.begin(), asymptoticAngles_.end());
  std::sort(v.begin(), v.end());
  list("with inclusions and sorted\n", "boundary intersection angle #");

  // Runs of values within ANGLE_MERGE_WIDTH of their first count once; the
  // last run is represented by the list's last value (pi/2 stays exact).
  std::vector<double> unique;
  for (std::size_t i = 0; i < v.size();) {
    std::size_t j = i + 1;
    while (j < v.size() && v[j] - v[i] < ANGLE_MERGE_WIDTH) ++j;
    unique.push_back(j == v.size() ? v.back() : v[i]);
    i = j;
  }
  v = unique;
  list("after duplication removal\n", "boundary intersection angle #");

  std::vector<double> pairs;
  for (std::size_t k = 0; k + 1 < v.size(); ++k)
    if (insideDomain(pointAt(0.5 * (v[k] + v[k + 1])))) {
      pairs.push_back(v[k]);
      pairs.push_back(v[k + 1]);
    }
  v = pairs;
  for (std::size_t k = 0; k < v.size(); ++k)
    for (double as : asymptoticAngles_)
      if (v[k] == as) v[k] += (k % 2 == 0) ? ASYMPTOTE_OFFSET : -ASYMPTOTE_OFFSET;
  for (double l : lineAngles_) {
    v.push_back(l);
    v.push_back(l);
  }
  std::sort(v.begin(), v.end());
  list("after being paired\n", "boundary intersection angles #");
}

// Each line through U0 is clipped to the domain, a convex polygon: with the
// direction e = (cos phi, sin phi), every edge's half-plane n . (U0 + t e -
// corner) <= 0 bounds t from one side, and the end points are U0 + t e at the
// tightest bounds. A line that reaches no edge on one side (parallel to the
// edges that would bound it) cannot occur inside a bounded domain.
void StarShapedHugoniotImpl::calculateBoundaryIntersectionAnglesForLines() {
  lineSegments_.clear();
  DVec const& lo = grid_.lower_;
  DVec const& up = grid_.upper_;
  double const dx = up[0] - lo[0], dy = up[1] - lo[1];
  // Outward normals and a point of each edge.
  std::vector<std::pair<DVec, DVec>> halfPlanes{{VecMat::makeVector(-1.0, 0.0), lo},
                                                 {VecMat::makeVector(0.0, -1.0), lo}};
  if (grid_.shape_ == Shape::Triangular) {
    halfPlanes.emplace_back(VecMat::makeVector(dy, dx), VecMat::makeVector(up[0], lo[1]));
  } else {
    halfPlanes.emplace_back(VecMat::makeVector(1.0, 0.0), up);
    halfPlanes.emplace_back(VecMat::makeVector(0.0, 1.0), up);
  }
  for (double phi : lineAngles_) {
    DVec const e = VecMat::makeVector(std::cos(phi), std::sin(phi));
    double lowT = -INFINITY, highT = INFINITY;
    for (auto const& [n, corner] : halfPlanes) {
      double const speed = n * e;
      double const gap = n * (corner - refState_);  // n . (corner - U0) >= 0 inside
      if (speed > 0)
        highT = std::min(highT, gap / speed);
      else if (speed < 0)
        lowT = std::max(lowT, gap / speed);
    }
    if (!std::isfinite(lowT) || !std::isfinite(highT) || lowT > highT)
      throw std::logic_error("Hugoniot line does not intersect boundary");
    lineSegments_.emplace_back(refState_ + lowT * e, refState_ + highT * e);
  }
}

std::list<ConsPoint<2>> StarShapedHugoniotImpl::arcStretch(double from, double to) const {
  std::list<ConsPoint<2>> stretch;
  // Only points of the domain: near a corner the arc may pass just outside
  // it between two of its points inside.
  std::list<ConsPoint<2>>& reserve = nodeReserve();
  auto append = [&](DVec const& P) {
    if (insideDomain(P)) appendPoint(stretch, reserve, P);
  };
  // The sample at th, when the step to th gave it.
  std::optional<Sample> known;
  for (double th = from; th < to && stretch.size() < MAX_END_STRETCH;) {
    Sample const at = known ? *known : sampleAt(th);
    append(at.P);
    double const next = th + deltaTheta(th, at, known);
    if (!(next > th)) return stretch;
    th = next;
  }
  append(pointAt(to));
  return stretch;
}

// Each interval is sampled from and to a fixed fraction of it inside its
// ends, and the loop's last step stops short of the end by up to a step.
// Where the arc runs fast in angle, as it does near a pole of r, that
// fraction holds several cells of arc, and the arc stopped as far short of
// the domain's boundary. Both ends are sampled on to the boundary angles
// themselves when the point there lies in the domain (at an end shifted
// off a pole it does not).
void StarShapedHugoniotImpl::closeArcEnds(std::list<ConsPoint<2>>* startComp, std::list<ConsPoint<2>>* endComp,
                                          double ta, double first, double reached, double tb) const {
  if (startComp && !startComp->empty() && ta < first && insideDomain(pointAt(ta))) {
    std::list<ConsPoint<2>> head = arcStretch(ta, first);
    if (!head.empty()) head.pop_back();  // the arc's first point
    startComp->splice(startComp->begin(), head);
  }
  if (endComp && !endComp->empty() && reached < tb && insideDomain(pointAt(tb))) {
    std::list<ConsPoint<2>> tail = arcStretch(reached, tb);
    if (!tail.empty()) tail.pop_front();  // the arc's last point
    endComp->splice(endComp->end(), tail);
  }
}

void StarShapedHugoniotImpl::make() {
  if (!grid_.inside(refState_)) return;
  nLinePoints_ = scales_.max_n_points_;
  h_ = scales_.cellSize_[0];
  law_.hugoniotCoefficients(refState_, a_, b_, c_, d_, e_, f_, g_);
  tangentForm_ = std::abs(d_) >= std::abs(g_);
  calculateAsymptoticAngles();
  switch (lineAngles_.size()) {
    case 2: calculateBoundaryIntersectionAnglesForLinearDenominator(); break;
    case 1: calculateBoundaryIntersectionAnglesForQuadraticDenominator(); break;
    default: calculateBoundaryIntersectionAnglesForCubicDenominator();
  }
  calculatePairedAngles();
  calculateBoundaryIntersectionAnglesForLines();

  // A curve of degree three meets a line at most three times, so (Cauchy-
  // Crofton) its length inside a convex domain is at most 3/2 of the
  // perimeter; a step advances h radians or about h of arc length, so the
  // arcs need at most (pi + 3/2 perimeter) / h steps. Twice that bounds the
  // steps of every arc together, whatever rounding does to the angles.
  DVec const& lo = grid_.lower_;
  DVec const& up = grid_.upper_;
  double const width = up[0] - lo[0], height = up[1] - lo[1];
  double const perimeter = grid_.shape_ == Shape::Triangular ? width + height + std::hypot(width, height)
                                                             : 2 * (width + height);
  double const stepBound = ARC_STEP_SAFETY * (pi + 1.5 * perimeter) / h_;
  std::size_t stepsLeft = stepBound < 1e9 ? std::size_t(stepBound) + boundaryAngles_.size() : std::size_t(1e9);
  bool reported = false;
  std::list<ConsPoint<2>>& reserve = nodeReserve();
  for (std::size_t k = 0; k + 1 < boundaryAngles_.size(); k += 2) {
    double const ta = boundaryAngles_[k], tb = boundaryAngles_[k + 1];
    auto* comp = &output_.emplace_back();
    bool split = false;  // comp was begun where the arc left the domain
    double const last = ARC_END_KEEP * tb + ARC_END_INSET * ta;
    double const first = ARC_END_KEEP * ta + ARC_END_INSET * tb;
    double reached = first;
    // The polylines that hold the arc's first and last samples, when these
    // lie inside the domain: each is sampled on to its boundary angle.
    std::list<ConsPoint<2>>* startComp = nullptr;
    std::list<ConsPoint<2>>* endComp = nullptr;
    bool cut = false;
    // The sample at th, when the step to th gave it (the step's end point,
    // at the same angle th + step).
    std::optional<Sample> known;
    for (double th = first; th <= last;) {
      if (stepsLeft == 0) {
        if (!reported)
          ErrorLines::warning("StarShapedHugoniotImpl::make(): more steps than the domain's arcs need at theta = ",
                              th, "; the arc ends there\n");
        reported = true;
        cut = true;
        break;
      }
      --stepsLeft;
      // Only points of the domain belong to the locus: an arc that leaves it
      // (an angle interval that rounding misjudged) ends there and goes on
      // as a new polyline where it comes back.
      Sample const at = known ? *known : sampleAt(th);
      DVec const& P = at.P;
      if (insideDomain(P)) {
        appendPoint(*comp, reserve, P);
        if (th == first) startComp = comp;
        endComp = comp;
      } else {
        endComp = nullptr;
        if (!comp->empty()) {
          comp = &output_.emplace_back();
          split = true;
        }
      }
      reached = th;
      double const next = th + deltaTheta(th, at, known);
      // A zero or NaN step, or one too small to change the angle, would
      // never end the arc.
      if (!(next > th)) {
        ErrorLines::warning("StarShapedHugoniotImpl::make(): the angle stops advancing at theta = ", th,
                            "; the arc ends there\n");
        break;
      }
      th = next;
    }
    // An arc cut short by the bound of steps is not sampled on.
    if (!cut) closeArcEnds(startComp, endComp, ta, first, reached, tb);
    if (split && comp->empty()) output_.pop_back();
  }
  for (auto const& [P0, P1] : lineSegments_) {
    auto& comp = output_.emplace_back();
    std::size_t const n = nLinePoints_;
    for (std::size_t j = 0; j < n; ++j)
      appendPoint(comp, reserve, P0 + (n > 1 ? double(j) / double(n - 1) : 0.0) * (P1 - P0));
  }
}

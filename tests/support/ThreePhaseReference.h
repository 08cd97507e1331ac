#pragma once
// The three-phase law with its default parameters, evaluated on its own,
// without the model library: the tests check the program's wave curves and
// Riemann solutions against it.
//
// U = (sw, so), sg = 1 - sw - so. With the residual saturations cn and
// D = 1 - (cnw + cno + cng), each phase has the normalised saturation
// s = (s_phase - cn_phase) / D and the relative permeability kr = s^2 (0
// where s < 0); the mobilities are lambda_i = kr_i / mu_i, their sum
// lambda, the fractional flows f_i = lambda_i / lambda, and
//
//   F_w = f_w (vel + (grw - gro) lambda_o + (grw - grg) lambda_g),
//   F_o = f_o (vel + (gro - grw) lambda_w + (gro - grg) lambda_g),
//   G(U) = U.
//
// The viscosity matrix of the default type is the identity, so a shock from
// U- to U+ at speed sigma has a viscous profile when the orbit of
//
//   B(U) U' = F(U) - F(U-) - sigma (G(U) - G(U-))
//
// runs from U- (at xi = -infinity) to U+ (at +infinity).
//
// The Hugoniot locus is sampled on its own too: the branches that leave a
// reference state along its eigenvectors, at given strengths.
//
// Jacobians come from forward-mode differentiation of the same formulas
// (a value with its two partial derivatives), so they are exact to
// rounding; eigenvalues of DF - lambda DG from the quadratic
// det(DF - lambda DG) = 0.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace reference {

// A state or a vector of the plane.
struct Vec {
  double c[2];
  Vec() : c{0, 0} {}
  Vec(double a, double b) : c{a, b} {}
  double& operator[](std::size_t i) { return c[i]; }
  double operator[](std::size_t i) const { return c[i]; }
  static constexpr std::size_t size() { return 2; }
};
// Rows first: M[i][j] is row i, column j.
using Mat = std::array<Vec, 2>;

inline Vec operator+(Vec a, Vec const& b) { return {a[0] + b[0], a[1] + b[1]}; }
inline Vec operator-(Vec a, Vec const& b) { return {a[0] - b[0], a[1] - b[1]}; }
inline Vec operator*(double s, Vec const& a) { return {s * a[0], s * a[1]}; }
inline double dot(Vec const& a, Vec const& b) { return a[0] * b[0] + a[1] * b[1]; }
inline double norm(Vec const& a) { return std::hypot(a[0], a[1]); }
inline Vec apply(Mat const& M, Vec const& v) { return {dot(M[0], v), dot(M[1], v)}; }
inline double frobenius(Mat const& M) { return std::hypot(norm(M[0]), norm(M[1])); }
inline Mat minus(Mat const& A, double s, Mat const& B) {
  return {Vec{A[0][0] - s * B[0][0], A[0][1] - s * B[0][1]}, Vec{A[1][0] - s * B[1][0], A[1][1] - s * B[1][1]}};
}

// A value with its partial derivatives along sw and so.
struct Jet {
  double v = 0;
  Vec d{0, 0};
};
inline Jet constant(double c) { return {c, {0, 0}}; }
inline Jet operator+(Jet const& a, Jet const& b) { return {a.v + b.v, a.d + b.d}; }
inline Jet operator-(Jet const& a, Jet const& b) { return {a.v - b.v, a.d - b.d}; }
inline Jet operator*(Jet const& a, Jet const& b) { return {a.v * b.v, a.v * b.d + b.v * a.d}; }
inline Jet operator/(Jet const& a, Jet const& b) {
  return {a.v / b.v, (1 / (b.v * b.v)) * (b.v * a.d - a.v * b.d)};
}
inline Jet operator*(double s, Jet const& a) { return {s * a.v, s * a.d}; }

// The law's parameters; the defaults are the program's.
struct Params {
  double vel = 1;
  double muw = 0.3333333333333333, muo = 0.3333433333333333, mug = 0.3333233333333333;
  double grw = 0, gro = 0, grg = 0;
  double cnw = 0, cno = 0, cng = 0;
};

class ThreePhase {
public:
  explicit ThreePhase(Params p = {}) : p_(p) {}

  Vec flux(Vec const& U) const {
    auto const [w, o] = fluxJets(U);
    return {w.v, o.v};
  }
  Mat dflux(Vec const& U) const {
    auto const [w, o] = fluxJets(U);
    return {w.d, o.d};
  }
  static Vec accumulation(Vec const& U) { return U; }
  static Mat daccumulation(Vec const&) { return {Vec{1, 0}, Vec{0, 1}}; }
  // The viscosity matrix of the default type.
  static Mat viscosity(Vec const&) { return {Vec{1, 0}, Vec{0, 1}}; }

  // The generalised eigenvalues of DF - lambda DG, slow first (NaN when
  // complex).
  std::array<double, 2> eigenvalues(Vec const& U) const {
    Mat const A = dflux(U), B = daccumulation(U);
    double const a = B[0][0] * B[1][1] - B[0][1] * B[1][0];
    double const b = -(A[0][0] * B[1][1] + A[1][1] * B[0][0] - A[0][1] * B[1][0] - A[1][0] * B[0][1]);
    double const c = A[0][0] * A[1][1] - A[0][1] * A[1][0];
    double const disc = b * b - 4 * a * c;
    if (disc < 0) return {std::nan(""), std::nan("")};
    // The root of larger magnitude first, then the other from the product:
    // no cancellation.
    double const q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    double const r1 = q / a, r2 = q != 0 ? c / q : 0;
    return {std::min(r1, r2), std::max(r1, r2)};
  }
  double eigenvalue(Vec const& U, int family) const { return eigenvalues(U)[family]; }
  // A unit right eigenvector of the family: (DF - lambda DG) r = 0.
  Vec rightEigenvector(Vec const& U, int family) const {
    return nullVector(minus(dflux(U), eigenvalue(U, family), daccumulation(U)));
  }
  // A unit left eigenvector: l (DF - lambda DG) = 0.
  Vec leftEigenvector(Vec const& U, int family) const {
    Mat const M = minus(dflux(U), eigenvalue(U, family), daccumulation(U));
    return nullVector({Vec{M[0][0], M[1][0]}, Vec{M[0][1], M[1][1]}});
  }

  // The field of the profile ODE of the shock from Uminus at speed sigma,
  // and its Jacobian B^-1 (DF - sigma DG) (B constant).
  Vec profileField(Vec const& U, Vec const& Uminus, double sigma) const {
    Vec const rhs = flux(U) - flux(Uminus) - sigma * (accumulation(U) - accumulation(Uminus));
    return solve(viscosity(U), rhs);
  }
  Mat profileJacobian(Vec const& U, double sigma) const {
    Mat const J = minus(dflux(U), sigma, daccumulation(U));
    Mat const B = viscosity(U);
    Vec const c0 = solve(B, {J[0][0], J[1][0]}), c1 = solve(B, {J[0][1], J[1][1]});
    return {Vec{c0[0], c1[0]}, Vec{c0[1], c1[1]}};
  }

  // The speed that best satisfies the jump condition between L and R (least
  // squares), and the relative residual |F(R) - F(L) - s (R - L)| / |F(R) - F(L)|
  // of the jump at a given speed and at that best one.
  double shockSpeed(Vec const& L, Vec const& R) const {
    Vec const dU = R - L;
    return dot(flux(R) - flux(L), dU) / dot(dU, dU);
  }
  double relativeJumpResidual(Vec const& L, Vec const& R, double s) const {
    Vec const dF = flux(R) - flux(L);
    return norm(dF - s * (R - L)) / std::max(norm(dF), 1e-300);
  }
  double jumpResidual(Vec const& L, Vec const& R) const { return relativeJumpResidual(L, R, shockSpeed(L, R)); }
  // Lax's inequalities for a shock of the family (0 slow, 1 fast) from L to R
  // at its best speed, each with at least `margin` to spare.
  bool isLax(Vec const& L, Vec const& R, int family, double margin) const {
    double const s = shockSpeed(L, R);
    auto const l = eigenvalues(L), r = eigenvalues(R);
    if (family == 0) return r[0] + margin < s && s + margin < l[0] && s + margin < r[1];
    return r[1] + margin < s && s + margin < l[1] && l[0] + margin < s;
  }

  Params const& params() const { return p_; }

private:
  std::array<Jet, 2> fluxJets(Vec const& U) const {
    double const D = 1 - (p_.cnw + p_.cno + p_.cng);
    Jet const sw{U[0], {1, 0}}, so{U[1], {0, 1}};
    Jet const sg = constant(1) - sw - so;
    auto kr = [D](Jet const& s, double cn) {
      Jet const n = (1 / D) * (s - constant(cn));
      return n.v < 0 ? constant(0) : n * n;
    };
    Jet const lw = (1 / p_.muw) * kr(sw, p_.cnw), lo = (1 / p_.muo) * kr(so, p_.cno),
              lg = (1 / p_.mug) * kr(sg, p_.cng);
    Jet const l = lw + lo + lg;
    Jet const fw = lw / l, fo = lo / l;
    Jet const Fw = fw * (constant(p_.vel) + (p_.grw - p_.gro) * lo + (p_.grw - p_.grg) * lg);
    Jet const Fo = fo * (constant(p_.vel) + (p_.gro - p_.grw) * lw + (p_.gro - p_.grg) * lg);
    return {Fw, Fo};
  }
  // A unit vector v with M v = 0 for a singular M, from its larger row.
  static Vec nullVector(Mat const& M) {
    Vec const& row = norm(M[0]) >= norm(M[1]) ? M[0] : M[1];
    Vec v{-row[1], row[0]};
    double const n = norm(v);
    if (n == 0) return {1, 0};  // M = 0: every direction
    return (1 / n) * v;
  }
  static Vec solve(Mat const& B, Vec const& b) {
    double const det = B[0][0] * B[1][1] - B[0][1] * B[1][0];
    return {(B[1][1] * b[0] - B[0][1] * b[1]) / det, (B[0][0] * b[1] - B[1][0] * b[0]) / det};
  }

  Params p_;
};

// ---- rarefaction fans ----------------------------------------------------

// A rarefaction fan of the family from Ua, followed on the integral curve
// dU/ds = r(U) (the unit right eigenvector, oriented so that the eigenvalue
// grows) by classical Runge-Kutta steps of length h in arclength, together
// with Q(s) = int_0^s lambda(U) DG(U) r(U) ds, the integral of xi dG(U(xi))
// over the fan (xi = lambda on it), until lambda reaches lambdaEnd. The last
// step is shortened so that it ends on lambdaEnd (bisection on its length).
// `towards` orients the first step. Stops short (reached false) where
// lambda stops growing, turns complex, or after `maxLength`.
struct Fan {
  Vec end{0, 0};
  Vec integral{0, 0};  // Q at the end
  bool reached = false;
};

inline Fan followFan(ThreePhase const& law, Vec const& Ua, int family, double lambdaEnd, Vec const& towards,
                     double h, double maxLength = 4) {
  Fan fan;
  fan.end = Ua;
  double lambda = law.eigenvalue(Ua, family);
  if (!(lambda < lambdaEnd)) {
    fan.reached = lambda == lambda;
    return fan;
  }
  Vec orientation = towards - Ua;
  // The augmented field (dU/ds, dQ/ds), r oriented along `orientation`.
  auto field = [&](Vec const& U, Vec& dQ) {
    Vec r = law.rightEigenvector(U, family);
    if (dot(r, orientation) < 0) r = -1.0 * r;
    dQ = law.eigenvalue(U, family) * reference::apply(law.daccumulation(U), r);
    return r;
  };
  auto step = [&](Vec const& U, double k, Vec& dQ) {
    Vec q1, q2, q3, q4;
    Vec const k1 = field(U, q1), k2 = field(U + (0.5 * k) * k1, q2), k3 = field(U + (0.5 * k) * k2, q3),
              k4 = field(U + k * k3, q4);
    dQ = (k / 6) * (q1 + 2.0 * q2 + 2.0 * q3 + q4);
    return U + (k / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
  };
  Vec U = Ua, Q{0, 0};
  for (double s = 0; s < maxLength; s += h) {
    Vec dQ;
    Vec const next = step(U, h, dQ);
    double const l = law.eigenvalue(next, family);
    if (!(l > lambda)) break;  // past the maximum, or complex
    if (l >= lambdaEnd) {
      double lo = 0, hi = h;
      for (int it = 0; it < 60; ++it) {
        double const mid = 0.5 * (lo + hi);
        Vec dq;
        (law.eigenvalue(step(U, mid, dq), family) < lambdaEnd ? lo : hi) = mid;
      }
      fan.end = step(U, hi, dQ);
      fan.integral = Q + dQ;
      fan.reached = true;
      return fan;
    }
    orientation = next - U;
    U = next;
    Q = Q + dQ;
    lambda = l;
  }
  fan.end = U;
  fan.integral = Q;
  return fan;
}

// ---- viscous profiles --------------------------------------------------

// The real eigenvalues and unit eigenvectors of a 2x2 matrix, smaller first
// (false when they are complex).
inline bool realEigen(Mat const& J, std::array<double, 2>& mu, std::array<Vec, 2>& v) {
  double const tr = J[0][0] + J[1][1], det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
  double const disc = tr * tr / 4 - det;
  if (disc < 0) return false;
  double const root = std::sqrt(disc);
  mu = {tr / 2 - root, tr / 2 + root};
  for (int k = 0; k < 2; ++k) {
    Mat const M = minus(J, mu[k], Mat{Vec{1, 0}, Vec{0, 1}});
    Vec const& row = norm(M[0]) >= norm(M[1]) ? M[0] : M[1];
    Vec w{-row[1], row[0]};
    double const n = norm(w);
    v[k] = n == 0 ? Vec{double(1 - k), double(k)} : (1 / n) * w;
  }
  return true;
}

// One orbit of the autonomous y' = f(y) by the Dormand-Prince pair 5(4) with step control
// (relative and absolute tolerance `tol` per step), from y0 until `stop`
// says so or the time `tmax` is reached; the last state.
template <class Field, class Stop>
Vec integrate(Field const& f, Vec y, double tmax, double tol, Stop const& stop, long maxSteps = 200000) {
  static constexpr double a21 = 1. / 5;
  static constexpr double a31 = 3. / 40, a32 = 9. / 40;
  static constexpr double a41 = 44. / 45, a42 = -56. / 15, a43 = 32. / 9;
  static constexpr double a51 = 19372. / 6561, a52 = -25360. / 2187, a53 = 64448. / 6561, a54 = -212. / 729;
  static constexpr double a61 = 9017. / 3168, a62 = -355. / 33, a63 = 46732. / 5247, a64 = 49. / 176,
                          a65 = -5103. / 18656;
  static constexpr double b1 = 35. / 384, b3 = 500. / 1113, b4 = 125. / 192, b5 = -2187. / 6784, b6 = 11. / 84;
  static constexpr double e1 = 71. / 57600, e3 = -71. / 16695, e4 = 71. / 1920, e5 = -17253. / 339200,
                          e6 = 22. / 525, e7 = -1. / 40;
  double t = 0, h = 1e-3;
  Vec k1 = f(y);
  for (long n = 0; n < maxSteps && t < tmax; ++n) {
    if (stop(y, k1)) return y;
    Vec const k2 = f(y + (h * a21) * k1);
    Vec const k3 = f(y + h * (a31 * k1 + a32 * k2));
    Vec const k4 = f(y + h * (a41 * k1 + a42 * k2 + a43 * k3));
    Vec const k5 = f(y + h * (a51 * k1 + a52 * k2 + a53 * k3 + a54 * k4));
    Vec const k6 = f(y + h * (a61 * k1 + a62 * k2 + a63 * k3 + a64 * k4 + a65 * k5));
    Vec const y1 = y + h * (b1 * k1 + b3 * k3 + b4 * k4 + b5 * k5 + b6 * k6);
    Vec const k7 = f(y1);
    Vec const err = h * (e1 * k1 + e3 * k3 + e4 * k4 + e5 * k5 + e6 * k6 + e7 * k7);
    double const scale = tol * (1 + std::max(norm(y), norm(y1)));
    double const ratio = norm(err) / scale;
    if (!(ratio <= 1)) {
      if (!std::isfinite(ratio)) return y;
      h *= std::max(0.1, 0.9 * std::pow(ratio, -0.2));
      continue;
    }
    t += h;
    y = y1;
    k1 = k7;
    h *= std::min(5.0, 0.9 * std::pow(std::max(ratio, 1e-10), -0.2));
  }
  return y;
}

// What the search for a viscous profile found.
struct Profile {
  bool found = false;
  // The nearest the orbit came to the state it should reach, and where it
  // ended (an equilibrium when it converged).
  double miss = std::numeric_limits<double>::infinity();
  Vec end{0, 0};
  char const* kind = "";  // the types of the two equilibria
};

// Whether the shock from Um to Up at speed sigma has a viscous profile.
// Where one end is a saddle and the other a node, the connection is the
// saddle's one-dimensional manifold: followed from the saddle (forward from
// U- along its unstable direction, backward from U+ along its stable one)
// it must end at the node. A saddle-saddle connection is not generic: the
// unstable orbit of U- must pass U+ within `reach`. From a repelling U- to
// an attracting U+ the orbit leaving U- towards U+ must end there. The orbit
// counts as arrived when it converges to an equilibrium within `reach` of
// the target (the printed shock's states are rounded, so the field's
// equilibrium lies a little off the printed state).
inline Profile viscousProfile(ThreePhase const& law, Vec const& Um, Vec const& Upr, double sigma, double reach) {
  Profile result;
  // U- is an equilibrium of the field by its construction; U+ only up to
  // the jump condition's residual. The equilibrium nearest U+ by Newton's
  // method stands for it (when there is one within reach).
  Vec Up = Upr;
  for (int it = 0; it < 30; ++it) {
    Mat const J = law.profileJacobian(Up, sigma);
    Vec const V = law.profileField(Up, Um, sigma);
    double const det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    if (det == 0) break;
    Vec const step{(J[1][1] * V[0] - J[0][1] * V[1]) / det, (J[0][0] * V[1] - J[1][0] * V[0]) / det};
    Up = Up - step;
    if (norm(step) < 1e-15) break;
  }
  if (!(norm(Up - Upr) <= reach)) Up = Upr;
  std::array<double, 2> mum{}, mup{};
  std::array<Vec, 2> vm{}, vp{};
  if (!realEigen(law.profileJacobian(Um, sigma), mum, vm) || !realEigen(law.profileJacobian(Up, sigma), mup, vp)) {
    result.kind = "focus";
    return result;
  }
  bool const mSaddle = mum[0] < 0 && mum[1] > 0, pSaddle = mup[0] < 0 && mup[1] > 0;
  bool const mSource = mum[0] > 0, pSink = mup[1] < 0;
  double const size = norm(Up - Um);
  double const delta = std::max(1e-4 * size, 1e-9);
  // The slowest rate at the node sets how long convergence takes.
  auto follow = [&](Vec const& from, Vec const& to, double direction, Vec const& start, double slowRate) {
    auto const field = [&](Vec const& y) { return direction * law.profileField(y, Um, sigma); };
    double miss = norm(start - to);
    Vec const end = integrate(
        field, start, 60 / std::max(slowRate, 1e-6), 1e-10,
        [&](Vec const& y, Vec const& fy) {
          miss = std::min(miss, norm(y - to));
          // Left the neighbourhood of the two states far behind, or settled.
          return norm(y - from) > 4 * size + 0.05 || norm(fy) < 1e-13;
        });
    result.miss = std::min(result.miss, miss);
    if (norm(end - to) <= reach) {
      result.found = true;
      result.end = end;
    }
  };
  if (mSaddle && pSink) {
    result.kind = "saddle-node";
    for (double s : {1.0, -1.0}) follow(Um, Up, 1, Um + (s * delta) * vm[1], -mup[1]);
  } else if (mSource && pSaddle) {
    result.kind = "node-saddle";
    for (double s : {1.0, -1.0}) follow(Up, Um, -1, Up + (s * delta) * vp[0], mum[0]);
  } else if (mSaddle && pSaddle) {
    result.kind = "saddle-saddle";
    for (double s : {1.0, -1.0}) follow(Um, Up, 1, Um + (s * delta) * vm[1], std::min(-mup[0], mup[1]));
    result.found = result.miss <= reach;
  } else if (mSource && pSink) {
    result.kind = "node-node";
    follow(Um, Up, 1, Um + (delta / size) * (Up - Um), -mup[1]);
  } else {
    result.kind = "no repelling U- or no attracting U+";
  }
  return result;
}

// Whether the shock from L to R, at the speed that best satisfies its jump
// condition, has a viscous profile reaching the other state within a
// thousandth of the shock's size.
inline bool hasProfile(ThreePhase const& law, Vec const& L, Vec const& R) {
  return viscousProfile(law, L, R, law.shockSpeed(L, R), 1e-3 * norm(R - L)).found;
}

// ---- the Hugoniot locus --------------------------------------------------

// The sine of the angle between F(U) - F(U0) and G(U) - G(U0): zero exactly
// when U lies on the Hugoniot locus of U0 (some speed satisfies the jump
// condition), and of the size of the relative residual near it.
inline double jumpSine(ThreePhase const& law, Vec const& U0, Vec const& U) {
  Vec const dF = law.flux(U) - law.flux(U0), dG = law.accumulation(U) - law.accumulation(U0);
  return std::fabs(dF[0] * dG[1] - dF[1] * dG[0]) / (norm(dF) * norm(dG));
}

// The states at the given strengths rho = |U - U0| (ascending) of the
// branch of the Hugoniot locus that leaves U0 along sign * r, r the right
// eigenvector of the family at U0. With U = U0 + rho e(t) and G(U) = U, the jump
// condition divided by rho, e x (F(U) - F(U0)) / rho, stays regular at
// rho = 0, where it is e x DF(U0) e with the eigenvectors as zeros; its
// zero in t is followed by Newton's method in steps of rho. The branch
// ends early where it leaves the triangle of saturations or turns back in
// rho (Newton's method then fails), so fewer states may come back.
inline std::vector<Vec> hugoniotBranch(ThreePhase const& law, Vec const& U0, int family, double sign,
                                       std::vector<double> const& strengths) {
  auto const jump = [&](double rho, double t, double& slope) {
    Vec const e{std::cos(t), std::sin(t)}, de{-e[1], e[0]};
    Vec const U = U0 + rho * e;
    Mat const J = law.dflux(U);
    Vec const dF = rho == 0 ? apply(J, e) : (1 / rho) * (law.flux(U) - law.flux(U0));
    Vec const Jde = apply(J, de);
    slope = (de[0] * dF[1] - de[1] * dF[0]) + (e[0] * Jde[1] - e[1] * Jde[0]);
    return e[0] * dF[1] - e[1] * dF[0];
  };
  auto const inside = [](Vec const& U) { return U[0] > 0 && U[1] > 0 && U[0] + U[1] < 1; };
  Vec const r = law.rightEigenvector(U0, family);
  double t = std::atan2(sign * r[1], sign * r[0]);
  std::vector<Vec> found;
  double const step = 5e-4;
  std::size_t next = 0;
  for (double rho = 0; next < strengths.size();) {
    bool converged = false;
    for (int it = 0; it < 30 && !converged; ++it) {
      double slope = 0;
      double const g = jump(rho, t, slope);
      if (slope == 0) break;
      double const d = g / slope;
      t -= d;
      if (std::fabs(d) > 0.2) break;
      // Rounding in F(U) - F(U0) keeps |d| near 1e-16 / rho; a correction
      // below 1e-10 leaves an error of about its square.
      converged = std::fabs(d) < 1e-10;
    }
    if (!converged) break;
    Vec const U = U0 + rho * Vec{std::cos(t), std::sin(t)};
    if (!inside(U)) break;
    if (rho == strengths[next]) {
      found.push_back(U);
      ++next;
    }
    // The next strength is read only while one remains.
    if (next < strengths.size()) rho = std::min(rho + step, strengths[next]);
  }
  return found;
}

}  // namespace reference

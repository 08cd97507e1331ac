#pragma once
// Derivatives against difference quotients: the one check of the tests that
// an analytic derivative is right.
//
// A partial derivative df_i/dx_k at x is compared with the central quotient
//
//   q = (f_i(x + h e_k) - f_i(x - h e_k)) / ((x_k + h) - (x_k - h)),
//
// the denominator being the step as actually represented. Its error is the
// truncation h^2 |f'''| / 6 plus the rounding of the two values, about
// eps |f| / h (eps the machine epsilon). The step
//
//   h = eps^(1/3) s,   s = max(1, |x_k|),
//
// balances the two: both are then of the order eps^(2/3) s^2 (s = 1 is
// the scale of coordinates near 0), so that
//
//   |q - df_i/dx_k| <= eps^(2/3) s^2 (|f'''| / 6 + |f| / s^3).
//
// The tolerance is that bound with a size S that the caller gives, a bound
// on |f| and on its third derivatives near x in the units of f, times
// `safety` (10) for the rounding inside f's own evaluation:
//
//   tol = safety eps^(2/3) s^2 max(S, |q|, |df_i/dx_k|).
//
// A coordinate may be taken one-sided (where f is not smooth across, say,
// an edge of its domain, the quotient is taken from inside): then
// q = (f(x + h e_k) - f(x)) / h or (f(x) - f(x - h e_k)) / h with
// h = eps^(1/2) s, whose error h |f''| / 2 + 2 eps |f| / h is of the order
// eps^(1/2) s, and tol = safety eps^(1/2) s max(S, |q|, |df_i/dx_k|).
//
// Each function below returns a gtest assertion result that names the worst
// entry, for EXPECT_TRUE(...) << context.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace quotients {

// How the quotient along one coordinate is taken.
enum class Side { Central, Forward, Backward };

inline constexpr double safety = 10;

// The step along a coordinate of value x.
inline double step(double x, Side side = Side::Central) {
  double const eps = std::numeric_limits<double>::epsilon();
  double const s = std::max(1.0, std::fabs(x));
  return (side == Side::Central ? std::cbrt(eps) : std::sqrt(eps)) * s;
}

// The tolerance of a quotient along a coordinate of value x, for a function
// of the given size (see above).
inline double tolerance(double x, double size, Side side = Side::Central) {
  double const eps = std::numeric_limits<double>::epsilon();
  double const s = std::max(1.0, std::fabs(x));
  return side == Side::Central ? safety * std::cbrt(eps * eps) * s * s * size : safety * std::sqrt(eps) * s * size;
}

// The values of f at x as a plain vector: f may return any vector with
// size() and operator[] (FixedVector, std::vector) or a scalar.
template <class Y>
std::vector<double> values(Y const& y) {
  if constexpr (std::is_arithmetic_v<Y>) {
    return {static_cast<double>(y)};
  } else {
    std::vector<double> v(y.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = y[i];
    return v;
  }
}

// The quotients of every component of f along coordinate k at x.
template <class X, class F>
std::vector<double> quotient(F const& f, X const& x, std::size_t k, Side side = Side::Central) {
  double const h = step(x[k], side);
  X xp = x, xm = x;
  if (side != Side::Backward) xp[k] += h;
  if (side != Side::Forward) xm[k] -= h;
  double const width = xp[k] - xm[k];
  std::vector<double> const yp = values(f(xp)), ym = values(f(xm));
  std::vector<double> q(yp.size());
  for (std::size_t i = 0; i < q.size(); ++i) q[i] = (yp[i] - ym[i]) / width;
  return q;
}

// Whether derivative(i, k) agrees with the quotient of component i of f
// along coordinate k, for every component i and coordinate k of x. `sides`
// gives the side of each coordinate (empty: all central).
template <class X, class F, class D>
::testing::AssertionResult agree(D const& derivative, F const& f, X const& x, double size = 1,
                                 std::vector<Side> const& sides = {}) {
  double worstExcess = 0;
  std::string worst;
  for (std::size_t k = 0; k < x.size(); ++k) {
    Side const side = k < sides.size() ? sides[k] : Side::Central;
    std::vector<double> const q = quotient(f, x, k, side);
    for (std::size_t i = 0; i < q.size(); ++i) {
      double const d = derivative(i, k);
      double const tol = tolerance(x[k], std::max({size, std::fabs(q[i]), std::fabs(d)}), side);
      double const excess = std::fabs(d - q[i]) / tol;
      if (!(excess <= 1) && !(excess <= worstExcess)) {
        worstExcess = std::isnan(excess) ? std::numeric_limits<double>::infinity() : excess;
        std::ostringstream os;
        os.precision(17);
        os << "d/dx_" << k << " of component " << i << ": derivative " << d << ", quotient " << q[i]
           << ", tolerance " << tol;
        worst = os.str();
      }
    }
  }
  if (worst.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << worst;
}

// A jet's Jacobian at x against quotients of its value.
template <class J>
::testing::AssertionResult jacobianAgrees(J const& jet, typename J::DVecN const& x, double size = 1) {
  typename J::DVecM y;
  typename J::Jacobian D;
  typename J::Hessians H;
  jet.evaluate(y, D, H, x, 1);
  auto const value = [&jet](typename J::DVecN const& p) {
    typename J::DVecM v;
    jet.evaluate(v, p);
    return v;
  };
  return agree([&D](std::size_t i, std::size_t k) { return D(i, k); }, value, x, size);
}

// A jet's second derivatives at x against quotients of its Jacobian:
// H[m](j, k) against the quotient of D(m, j) along x_k.
template <class J>
::testing::AssertionResult hessiansAgree(J const& jet, typename J::DVecN const& x, double size = 1) {
  constexpr std::size_t N = J::DVecN::size();
  typename J::DVecM y;
  typename J::Jacobian D;
  typename J::Hessians H;
  jet.evaluate(y, D, H, x, 2);
  auto const jacobian = [&jet](typename J::DVecN const& p) {
    typename J::DVecM v;
    typename J::Jacobian Dp;
    typename J::Hessians Hp;
    jet.evaluate(v, Dp, Hp, p, 1);
    std::vector<double> flat;
    for (std::size_t m = 0; m < J::DVecM::size(); ++m)
      for (std::size_t j = 0; j < N; ++j) flat.push_back(Dp(m, j));
    return flat;
  };
  return agree([&H](std::size_t i, std::size_t k) { return H[i / N](i % N, k); }, jacobian, x, size);
}

}  // namespace quotients

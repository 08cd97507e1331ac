/*
 * Checks the quadratic equation solver and the 2 x 2 eigenvalue solver, the latter for A r =
 * lambda r as well as A r = lambda B r. Eigenvectors are mainly tested by putting them back into
 * the equation, because their sign and length are free; a few exact values then pin the choice the
 * solver makes. Complex results arrive as separate real and imaginary parts, which the two
 * residual helpers join again. Within a pair the slow eigenvalue comes before the fast one.
 */
#include <cmath>
#include <complex>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "numerics/basics/EigenProblem.h"
#include "TestVectors.h"

using C = std::complex<double>;

namespace {
// | (A - lambda B) r | for complex lambda and r, B = I when not given.
double rightResidual(M2 const& A, M2 const& B, Eigenpair<2> const& ep) {
  // Sums the absolute values of both components, so it vanishes only if both rows hold. A zero
  // vector would pass too; the norm and product checks in the tests guard against that.
  C const l(ep.eigenvalue.real, ep.eigenvalue.imag);
  C r[2] = {C(ep.rightReal[0], ep.rightImag[0]), C(ep.rightReal[1], ep.rightImag[1])};
  double res = 0;
  for (int i = 0; i < 2; ++i) res += std::abs((A(i, 0) - l * B(i, 0)) * r[0] + (A(i, 1) - l * B(i, 1)) * r[1]);
  return res;
}
double leftResidual(M2 const& A, M2 const& B, Eigenpair<2> const& ep) {
  // The vector multiplies from the left, so j runs over columns. No complex conjugate is taken:
  // the left vector has to solve the equation as a plain row vector.
  C const l(ep.eigenvalue.real, ep.eigenvalue.imag);
  C v[2] = {C(ep.leftReal[0], ep.leftImag[0]), C(ep.leftReal[1], ep.leftImag[1])};
  double res = 0;
  for (int j = 0; j < 2; ++j) res += std::abs(v[0] * (A(0, j) - l * B(0, j)) + v[1] * (A(1, j) - l * B(1, j)));
  return res;
}
}  // namespace

TEST(Quadratic, RootsTable) {
  struct Case {
    double a, b, c;
    bool real;
    double r1, i1, r2, i2;
  };
  Case const cases[] = {
      {1, -3, 2, true, 1, 0, 2, 0},        // distinct real roots, ascending
      {1, 0, -4, true, -2, 0, 2, 0},       // b = 0
      {-1, 3, -2, true, 1, 0, 2, 0},       // negative leading coefficient
      {1, -2, 1, true, 1, 0, 1, 0},        // double root
      {1, 0, 1, false, 0, -1, 0, 1},       // complex pair, negative imaginary part first
      {-2, 4, -4, false, 1, -1, 1, 1},     // complex pair with a < 0
      {1, 1e8, 1, true, -1e8, 0, -1e-8, 0},  // no cancellation in the small root
  };
  for (Case const& c : cases) {
    // The start value 9 is no expected result, so an output that the solver leaves unwritten fails
    // the comparison.
    double r1 = 9, i1 = 9, r2 = 9, i2 = 9;
    EXPECT_EQ(quadraticEquationSolver(c.a, c.b, c.c, r1, i1, r2, i2), c.real);
    // The tolerance is relative for roots larger than one and absolute below: the root -1e8 may be
    // off by 1e-4, the root 2 by 2e-12.
    EXPECT_NEAR(r1, c.r1, 1e-12 * std::max(1.0, std::fabs(c.r1))) << c.a << ' ' << c.b << ' ' << c.c;
    EXPECT_NEAR(r2, c.r2, 1e-12 * std::max(1.0, std::fabs(c.r2)));
    EXPECT_NEAR(i1, c.i1, 1e-12);
    EXPECT_NEAR(i2, c.i2, 1e-12);
  }
  // The small root of the last case to full relative accuracy.
  double r1, i1, r2, i2;
  // An absolute tolerance of 1e-12 is only 1e-4 of the root -1e-8, too coarse to notice
  // cancellation in -b + sqrt(b^2 - 4ac). The tolerance 1e-22 below demands about 14 digits.
  quadraticEquationSolver(1, 1e8, 1, r1, i1, r2, i2);
  EXPECT_NEAR(r2, -1e-8, 1e-22);
}

TEST(EigenProblem, OrdinaryEigenvaluesSlowFirst) {
  struct Case {
    M2 A;
    Eigenvalue slow, fast;
  };
  // Slow is the smaller real part; with equal real parts it is the negative imaginary part. The
  // last matrix has trace 4 and determinant 5, so lambda^2 - 4 lambda + 5 = 0 gives 2 - i, then 2
  // + i.
  Case const cases[] = {
      {m2(3, 0, 0, 1), {1, 0}, {3, 0}},
      {m2(0, -1, 1, 0), {0, -1}, {0, 1}},
      {m2(2, 1, 0, 2), {2, 0}, {2, 0}},     // double root, defective
      {m2(1, 2, 2, 1), {-1, 0}, {3, 0}},
      {m2(1, -2, 1, 3), {2, -1}, {2, 1}},   // complex pair
  };
  EigenProblem<2> const ep;
  for (Case const& c : cases) {
    Eigenvalue s, f;
    ep.find_eigenvalue(c.A, Family::Slow, s);
    ep.find_eigenvalue(c.A, Family::Fast, f);
    EXPECT_NEAR(s.real, c.slow.real, 1e-12) << c.A;
    EXPECT_NEAR(s.imag, c.slow.imag, 1e-12) << c.A;
    EXPECT_NEAR(f.real, c.fast.real, 1e-12) << c.A;
    EXPECT_NEAR(f.imag, c.fast.imag, 1e-12) << c.A;
    Eigenvalue t;
    ep.find_eigenvalue(c.A, Family::Transitional, t);
    // With two eigenvalues, the transitional family yields the same real part as the fast one.
    EXPECT_EQ(t.real, f.real);
    std::array<Eigenvalue, 2> pair;
    ep.find_eigenvalues(c.A, pair);
    // Exact comparison: the single lookup and the pair must agree to the last bit, with slow at
    // index 0 and fast at index 1.
    EXPECT_EQ(pair[0].real, s.real);
    EXPECT_EQ(pair[1].imag, f.imag);
  }
}

TEST(EigenProblem, OrdinaryEigenvectorsSolveTheProblem) {
  M2 const I = m2(1, 0, 0, 1);
  M2 const cases[] = {m2(3, 0, 0, 1), m2(1, 2, 2, 1), m2(0.3, -1.7, 0.2, 2.5), m2(0, -1, 1, 0), m2(1, -2, 1, 3),
                      m2(4, 0, 0, 4)};
  EigenProblem<2> const ep;
  for (M2 const& A : cases) {
    std::vector<Eigenpair<2>> list;
    ep.find_eigenpairs(A, list);
    ASSERT_EQ(list.size(), 2u);
    for (Eigenpair<2> const& p : list) {
      EXPECT_LT(rightResidual(A, I, p), 1e-12) << A;
      EXPECT_LT(leftResidual(A, I, p), 1e-12) << A;
      // The length is taken over real and imaginary parts together, so neither part alone needs to
      // have length one.
      EXPECT_NEAR(VecMat::sqr_norm(p.rightReal) + VecMat::sqr_norm(p.rightImag), 1.0, 1e-12) << A;
      // For a complex eigenvalue the product of the real parts is not the whole product, so it is
      // only checked for real ones.
      if (p.eigenvalue.imag == 0) {
        EXPECT_NEAR(p.leftReal * p.rightReal, 1.0, 1e-12) << A;
      }
    }
  }
}

TEST(EigenProblem, OrdinaryEigenvectorsKnownCases) {
  EigenProblem<2> const ep;
  Eigenpair<2> p;
  ep.find_eigenpair(m2(3, 0, 0, 1), Family::Fast, p);
  EXPECT_EQ(p.eigenvalue.real, 3.0);
  // (1, 0) would be just as valid an eigenvector. The left vector carries the same sign, which
  // keeps their product at +1.
  EXPECT_EQ(p.rightReal, v2(-1, 0));
  EXPECT_EQ(p.leftReal, v2(-1, 0));
  ep.find_eigenpair(m2(3, 0, 0, 1), Family::Slow, p);
  EXPECT_EQ(p.rightReal, v2(0, 1));
  EXPECT_EQ(p.leftReal, v2(0, 1));

  Eigenpair<2> q;
  ep.find_eigenpair(m2(0, -1, 1, 0), Family::Slow, q);
  double const h = 1 / std::sqrt(2.0);
  // For lambda = -i the vector is (h, i h): A r = (-i h, h) = -i r.
  EXPECT_NEAR(q.rightReal[0], h, 1e-15);
  EXPECT_EQ(q.rightReal[1], 0.0);
  EXPECT_EQ(q.rightImag[0], 0.0);
  EXPECT_NEAR(q.rightImag[1], h, 1e-15);

  Eigenpair<2> s;
  ep.find_eigenpair(m2(2, 0, 0, 2), Family::Slow, s);
  // Each vector is an eigenvector of a multiple of the identity; the solver settles on the first
  // unit vector.
  EXPECT_EQ(s.rightReal, v2(1, 0));
  EXPECT_EQ(s.leftReal, v2(1, 0));
}

TEST(EigenProblem, GeneralisedProblem) {
  EigenProblem<2> const ep;
  Eigenpair<2> p;
  M2 const B2 = m2(2, 0, 0, 2);
  ep.find_eigenpair(m2(3, 0, 0, 1), B2, Family::Fast, p);
  EXPECT_EQ(p.eigenvalue.real, 1.5);
  EXPECT_EQ(p.rightReal, v2(-2, 0));  // not normalised
  // The left vector makes up for the length of the right one: B r = (-4, 0), and -0.25 * -4 = 1.
  EXPECT_EQ(p.leftReal, v2(-0.25, 0));
  EXPECT_EQ(p.leftReal * (B2 * p.rightReal), 1.0);

  struct Case {
    M2 A, B;
  };
  Case const cases[] = {
      {m2(1, 2, 3, 4), m2(2, 1, 1, 3)},
      {m2(0.3, -1.7, 0.2, 2.5), m2(1, 0.2, -0.1, 0.8)},
      {m2(1, -2, 1, 3), m2(1, 0.5, 0, 2)},  // complex pair
      {m2(0, -1, 1, 0), m2(1, 0, 0, 1)},
  };
  for (Case const& c : cases) {
    // Starts with one element to show that the list is brought to two entries and not appended to.
    std::vector<Eigenpair<2>> list(1);
    ep.find_eigenpairs(c.A, c.B, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_LE(list[0].eigenvalue.real, list[1].eigenvalue.real);
    // Holds for real pairs as 0 <= 0 and for complex pairs because the negative imaginary part
    // comes first.
    EXPECT_LE(list[0].eigenvalue.imag, list[1].eigenvalue.imag);
    for (Eigenpair<2> const& q : list) {
      EXPECT_LT(rightResidual(c.A, c.B, q), 1e-12) << c.A;
      EXPECT_LT(leftResidual(c.A, c.B, q), 1e-12) << c.A;
      if (q.eigenvalue.imag == 0) {
        EXPECT_NEAR(q.leftReal * (c.B * q.rightReal), 1.0, 1e-12);
      }
    }
    // With B = I the generalised problem gives the ordinary eigenvalues.
    std::array<Eigenvalue, 2> g, o;
    ep.find_eigenvalues(c.A, m2(1, 0, 0, 1), g);
    ep.find_eigenvalues(c.A, o);
    EXPECT_NEAR(g[0].real, o[0].real, 1e-12);
    EXPECT_NEAR(g[1].imag, o[1].imag, 1e-12);
  }
}

TEST(EigenProblem, TextAndJsonForms) {
  Eigenpair<2> p;
  p.eigenvalue = {1.5, 2};
  p.rightReal = v2(1, 0);
  p.leftReal = v2(0, -1);
  std::ostringstream os;
  os << p;
  // The text form shows real parts only: the imaginary part 2 set above does not appear.
  EXPECT_EQ(os.str(), "eigenvalue \u03bb: 1.5\nright eigenvector r: 1 0\nleft eigenvector \u2113: 0 -1");
  nlohmann::json j = Eigenvalue{0.5, -1};
  // The JSON library keeps object keys sorted, hence "imag" before "real".
  EXPECT_EQ(j.dump(), R"({"imag":-1.0,"real":0.5})");
  nlohmann::json a;
  to_json(a, std::array<Eigenvalue, 2>{Eigenvalue{1, 0}, Eigenvalue{2, 0}});
  EXPECT_EQ(a.dump(), R"([{"imag":0.0,"real":1.0},{"imag":0.0,"real":2.0}])");
}

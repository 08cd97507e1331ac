/*
 * Checks a composed mapping, polyline curves and a two-dimensional Newton solver against results
 * known in closed form. The small jets below write values and derivatives by hand; the Newton
 * tests hand them to the solver, which updates the guess in place and reports success as a bool.
 * The curve tests share one L-shaped polyline, evaluate it by a parameter from 0 to 1 and take it
 * through its text and JSON forms. Tests that expect solver messages capture stderr around the
 * call.
 */
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "concept/Compose.h"
#include "concept/Curve.h"
#include "numerics/NewtonMethod.h"
#include "TestVectors.h"

using V1 = VecMat::FixedVector<double, 1>;

namespace {
V1 v1(double x) { return V1(x); }

// f(u) = (u0^2 + u1^2 - 4, u0 - u1): roots (sqrt 2, sqrt 2) and the opposite.
class Circle : public Jet<2, 2> {
public:
  Circle() : Jet<2, 2>(2) {}
  using Jet<2, 2>::evaluate;
  // The order gates the writes: 0 fills y alone, 1 adds Dy, 2 adds D2y. At u = (1.5, -0.5), y is
  // (2.25 + 0.25 - 4, 1.5 + 0.5) = (-1.5, 2).
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& u, unsigned order) const override {
    ++calls;
    y[0] = u[0] * u[0] + u[1] * u[1] - 4;
    y[1] = u[0] - u[1];
    if (order >= 1) {
      Dy(0, 0) = 2 * u[0];
      Dy(0, 1) = 2 * u[1];
      Dy(1, 0) = 1;
      Dy(1, 1) = -1;
    }
    if (order >= 2) {
      D2y[0](0, 0) = D2y[0](1, 1) = 2;
      D2y[1] = 0.0;
    }
  }
  // Mutable because evaluate is const. FailureAndEdgeCases resets it to prove that an iteration
  // limit of zero returns before the jet is used.
  mutable int calls = 0;
};

// f(u) = (exp(u0) - 2, u1^3 - u0): a root at (ln 2, cbrt(ln 2)).
class ExpCube : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;
  // The first equation depends on u0 alone, so Dy is lower triangular with determinant 3 u1^2
  // exp(u0). It vanishes only at u1 = 0; the guess (0, 1) used below starts with determinant 3.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& u, unsigned order) const override {
    y[0] = std::exp(u[0]) - 2;
    y[1] = u[1] * u[1] * u[1] - u[0];
    if (order >= 1) {
      Dy(0, 0) = std::exp(u[0]);
      Dy(0, 1) = 0;
      Dy(1, 0) = -1;
      Dy(1, 1) = 3 * u[1] * u[1];
    }
  }
};

// f(u) = (u0^2 + 1, u1): no real root.
class NoRoot : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;
  // For real u0, y[0] is at least 1, so no step can bring the residual to zero. The order is
  // ignored and Dy is written on every call.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& u, unsigned) const override {
    y[0] = u[0] * u[0] + 1;
    y[1] = u[1];
    Dy(0, 0) = 2 * u[0];
    Dy(0, 1) = 0;
    Dy(1, 0) = 0;
    Dy(1, 1) = 1;
  }
};

// f(u) = (u0^2 - 1, 1 + u1 - 2): singular Jacobian at u0 = 0.
class SingularAtStart : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& u, unsigned) const override {
    y[0] = u[0] * u[0] - 1;
    y[1] = u[1] - 1;
    Dy(0, 0) = 2 * u[0];
    Dy(0, 1) = 0;
    Dy(1, 0) = 0;
    Dy(1, 1) = 0;
  }
};

// Writing two of four outputs lets a sentinel in the other two show whether Compose clears the
// result vector.
class Scale2 : public Mapping<2, 4> {
public:
  void evaluate(VecMat::FixedVector<double, 4>& y, V2 const& x) const override {
    y[0] = 2 * x[0];
    y[1] = 3 * x[1];  // y[2] and y[3] are left alone
  }
};

// Two unit legs meeting at (1, 0). The corner sits at parameter 0.5, so 0.75 is halfway up the
// second leg, at (1, 0.5).
Curve<2> lShape() {
  Curve<2> c;
  c.vCurve_ = {v2(0, 0), v2(1, 0), v2(1, 1)};
  return c;
}
}  // namespace

TEST(Jet, ValueOnlyEvaluationMatchesOrderZero) {
  Circle const f;
  V2 y1, y2;
  Circle::Jacobian J;
  Circle::Hessians H;
  // This two-argument overload is visible only through the using declaration in Circle; the
  // override alone would hide it.
  f.evaluate(y1, v2(1.5, -0.5));
  f.evaluate(y2, J, H, v2(1.5, -0.5), 0);
  EXPECT_EQ(y1, y2);
  EXPECT_EQ(f.max_order, 2u);
  Mapping<2, 2> const& m = f;
  m.evaluate(y1, v2(0, 0));
  EXPECT_EQ(y1, v2(-4, 0));
}

TEST(Compose, SecondOfFirst) {
  Curve<2> const c = lShape();
  Scale2 const s;
  // The curve runs first and its point feeds the scaling: 0.75 gives (1, 0.5), which becomes (2 *
  // 1, 3 * 0.5) = (2, 1.5).
  Compose<1, 2, 4> const comp(c, s);
  VecMat::FixedVector<double, 4> y(7.0);
  comp.evaluate(y, v1(0.75));
  EXPECT_EQ(y[0], 2.0);
  EXPECT_EQ(y[1], 1.5);
  EXPECT_EQ(y[2], 7.0);  // untouched by the second mapping
}

TEST(Curve, EvaluationTable) {
  Curve<2> const c = lShape();
  struct Case {
    double p;
    V2 y;
  };
  Case const cases[] = {{0, v2(0, 0)}, {0.25, v2(0.5, 0)}, {0.5, v2(1, 0)}, {0.75, v2(1, 0.5)}, {1, v2(1, 1)}};
  for (Case const& k : cases) {
    V2 y;
    c.evaluate(y, v1(k.p));
    EXPECT_EQ(y, k.y) << k.p;
  }
  V2 y;
  Curve<2>::Jacobian J;
  Curve<2>::Hessians H;
  // A curve offers no derivatives, so asking for order 1 throws.
  EXPECT_THROW(c.evaluate(y, J, H, v1(0.25), 1), std::logic_error);
  EXPECT_EQ(y, v2(0.5, 0));  // the value is written before the throw
  EXPECT_EQ(c.max_order, 0u);
}

TEST(CurveDeathTest, PreconditionsAreChecked) {
  Curve<2> const c = lShape();
  V2 y;
  EXPECT_DEATH(c.evaluate(y, v1(1.5)), "parameter");
  Curve<2> one;
  one.vCurve_ = {v2(0, 0)};
  // The parameter 0.5 is in range, so the stop must come from the vertex count: one vertex makes
  // no segment.
  EXPECT_DEATH(one.evaluate(y, v1(0.5)), "two vertices");
}

TEST(Curve, TextFormRoundTrip) {
  Curve<2> c = lShape();
  c.vCurve_[1] = v2(1.0 / 3, -2e-9);
  std::stringstream ss;
  // Seventeen significant digits are enough to read any double back exactly, which the equality of
  // the vertices below relies on.
  ss.precision(17);
  c.insert(ss);
  // With position 0, rfind can match only at the start, so this is a prefix test. It ends with
  // vertex 0, before the long digits of 1/3.
  EXPECT_EQ(ss.str().rfind("Curve\nCurve Size: 3\nCurve Points:\n0 0\n", 0), 0u);
  Curve<2> d;
  d.extract(ss);
  EXPECT_FALSE(ss.fail());
  EXPECT_EQ(d.vCurve_, c.vCurve_);
  EXPECT_EQ(d.search_string(), "Curve");
  // Comparing addresses demands one string object shared by both curves, not merely equal text.
  EXPECT_EQ(&d.search_string(), &c.search_string());

  Curve<3> c3;
  VecMat::FixedVector<double, 3> a(1.0), b(2.5);
  c3.vCurve_ = {a, b};
  std::stringstream s3;
  c3.insert(s3);
  EXPECT_EQ(s3.str(), "Curve\nCurve Size: 2\nCurve Points:\n1 1 1\n2.5 2.5 2.5\n");
  Curve<3> d3;
  d3.extract(s3);
  EXPECT_EQ(d3.vCurve_, c3.vCurve_);
}

TEST(Curve, ExtractOfBadTextFailsTheStream) {
  Curve<2> c = lShape();
  std::istringstream bad("Polyline\nSize: 2\n");
  c.extract(bad);
  EXPECT_TRUE(bad.fail());
  EXPECT_EQ(c.vCurve_.size(), 3u);  // unchanged

  std::istringstream cut("Curve\nCurve Size: 3\nCurve Points:\n0 0\n1 x\n");
  // Heading and size are accepted here; the read fails at the second component of vertex 1, where
  // x is no number.
  c.extract(cut);
  EXPECT_TRUE(cut.fail());
  EXPECT_EQ(c.vCurve_.size(), 3u);
  EXPECT_EQ(c.vCurve_[0], v2(0, 0));
}

TEST(Curve, JsonForm) {
  nlohmann::json j = lShape();
  EXPECT_EQ(j.dump(), R"({"vCurve_":[{"data_":[0.0,0.0]},{"data_":[1.0,0.0]},{"data_":[1.0,1.0]}]})");
  // The vertices read back with the vector reader.
  std::vector<V2> back;
  for (auto const& v : j.at("vCurve_")) back.push_back(v.get<V2>());
  EXPECT_EQ(back, lShape().vCurve_);
}

TEST(NewtonMethod, ConvergesToKnownRoots) {
  Circle const circle;
  ExpCube const expCube;
  struct Case {
    Jet<2, 2> const* f;
    V2 guess, root;
  };
  double const r2 = std::sqrt(2.0), l2 = std::log(2.0);
  // The guess decides which of the two circle roots is reached. A full Newton step from (1, 2)
  // lands on (1.5, 1.5), already on the line u0 = u1.
  Case const cases[] = {
      {&circle, v2(1, 2), v2(r2, r2)},
      {&circle, v2(-3, -1), v2(-r2, -r2)},
      {&expCube, v2(0, 1), v2(l2, std::cbrt(l2))},
  };
  for (Case const& c : cases) {
    V2 u = c.guess;
    // After the jet come the relative tolerance, the zero tolerance and the iteration limit.
    NewtonMethod<2> const newton(*c.f, 1e-14, 1e-13, 50);
    EXPECT_TRUE(newton.make(u));
    EXPECT_NEAR(u[0], c.root[0], 1e-12);
    EXPECT_NEAR(u[1], c.root[1], 1e-12);
  }
}

TEST(NewtonMethod, QuadraticConvergence) {
  // Each step squares the error near a simple root.
  Circle const f;
  double const r2 = std::sqrt(2.0);
  double previous = 0.1;
  V2 u = v2(r2 + previous, r2 + previous);
  for (int k = 0; k < 3; ++k) {
    // A limit of one makes each call a single step. The returned bool is ignored, since one step
    // need not converge.
    NewtonMethod<2> const oneStep(f, 0, 0, 1);
    oneStep.make(u);
    double const e = std::fabs(u[0] - r2);
    if (e < 1e-15) break;
    // On the line u0 = u1 a step turns the error e into e^2 / (2u), about 0.35 e^2 near the root.
    // From 0.1 it falls to about 0.0033, under the bound 0.005.
    EXPECT_LT(e, 0.5 * previous * previous);
    previous = e;
  }
}

TEST(NewtonMethod, FailureAndEdgeCases) {
  Circle f;
  // A guess that solves f = 0 is returned unchanged.
  V2 u = v2(std::sqrt(2.0), std::sqrt(2.0));
  V2 const root = u;
  EXPECT_TRUE(NewtonMethod<2>(f, 1e-12, 1e-12, 10).make(u));
  EXPECT_EQ(u, root);

  // No iterations allowed: false, u unchanged, the jet never evaluated.
  f.calls = 0;
  u = v2(1, 2);
  EXPECT_FALSE(NewtonMethod<2>(f, 1e-12, 1e-12, 0).make(u));
  EXPECT_EQ(u, v2(1, 2));
  EXPECT_EQ(f.calls, 0);

  // No root: false after the limit.
  NoRoot const g;
  u = v2(0.3, 1);
  Debug::add("NewtonMethod");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(NewtonMethod<2>(g, 1e-14, 1e-12, 20).make(u));
  std::string const err = testing::internal::GetCapturedStderr();
  // Removed again so that the name does not stay switched on for later tests.
  Debug::remove("NewtonMethod");
  EXPECT_NE(err.find("NewtonMethod<2>::make(): reltol = 1e-14, zerotol = 1e-12\n"), std::string::npos);
  EXPECT_NE(err.find("Newton iteration did not converge\n"), std::string::npos);

  // A singular Jacobian at the first step: the solve warns, the step is
  // zero, and the zero step counts as converged with u unchanged.
  SingularAtStart const s;
  u = v2(0, 5);
  testing::internal::CaptureStderr();
  // At (0, 5) the residual is (-1, 4), so true here reports a step within tolerance, not a zero of
  // f.
  EXPECT_TRUE(NewtonMethod<2>(s, 1e-12, 1e-12, 10).make(u));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("WARNING: solve(A, b, x): matrix is singular"),
            std::string::npos);
  EXPECT_EQ(u, v2(0, 5));
}

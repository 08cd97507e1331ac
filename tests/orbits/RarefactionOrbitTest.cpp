// Rarefaction orbits: tangent to the family's eigenvector, the speed
// monotone in the direction of the sense, the coincidence and inflection
// obstacles, the start cases, and the same curve from every integrator
// choice that asks the field for values only.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "TamsinConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "orbits/RarefactionOrbit.h"
#include "OrbitFixtures.h"
#include "TestLaw.h"

using namespace orbittest;

namespace {

// Two decoupled scalar laws, u_t + (u^3 / 3)_x = 0 and v_t + (v^2 / 2)_x
// = 0 (DG = I): for |u| < v the slow speed is u^2 with eigenvector (1, 0),
// its rarefaction curves are the lines v = const, and its inflection
// locus is the line u = 0.
class CubicLaw : public TestLawInit, public ConsLaw<2> {
public:
  CubicLaw() : ConsLaw<2>(static_cast<TestLawInit const&>(*this)) {}
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = U;
    F = v2(u * u * u / 3, v * v / 2);
    if (order >= 1) {
      DG = m2(1, 0, 0, 1);
      DF = m2(u * u, 0, 0, v);
    }
    if (order >= 2) {
      D2G = Hessians();
      D2F[0] = m2(2 * u, 0, 0, 0);
      D2F[1] = m2(0, 0, 0, 1);
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned) const override {
    B = m2(1, 0, 0, 1);
    DB = Hessians();
  }
};

// The three-phase state space: the triangle of saturations, with a grid
// like the application's.
struct Triangle {
  Domain<2> domain{v2(0, 0), v2(1, 1), Shape::Triangular};
  Boundary<2> boundary{domain};
  Grid<2> grid{domain, u2(128, 128), u2(0, 0)};
  Scales<2> scales{grid};
  std::vector<V2> singular;
  OrbitConfig<2> config{singular, domain, boundary};
};

// The box around the decoupled law's slow curves near v = 0.8 (where |u| <
// v keeps u^2 the slow speed).
struct CubicPlane {
  Domain<2> box{v2(-0.7, 0), v2(0.7, 1), Shape::Rectangular};
  Boundary<2> boundary{box};
  Grid<2> grid{box, u2(128, 128), u2(0, 0)};
  Scales<2> scales{grid};
  std::vector<V2> singular;
  OrbitConfig<2> config{singular, box, boundary};
  std::tuple<Domain<2> const&, Boundary<2> const&, Scales<2> const&, OrbitConfig<2> const&> parts() const {
    return {box, boundary, scales, config};
  }
};

// A rarefaction orbit with its settings, over a given law and plane.
struct Rarefaction {
  Rarefaction(ConsLaw<2> const& law, Domain<2> const& domain, Boundary<2> const& boundary, Scales<2> const& scales,
              OrbitConfig<2> const& config, Family f, Sense s, bool infl)
      : family(f), sense(s), inflection(infl), orbit(law, boundary, scales, family, sense, config, extra, inflection) {
    (void)domain;
  }
  std::string run(V2 const& start) {
    orbit.orbitState().setCurrPoint(start);
    return captureStderr([&] { orbit.makeOrbit(); });
  }
  Family family;
  Sense sense;
  bool inflection;
  Orbit<2>::CriteriaList extra;
  RarefactionOrbit<2> orbit;
};

Eigenpair<2> eigenpair(ConsLaw<2> const& law, V2 const& U, Family f) {
  Eigenpair<2> ep;
  EigenvaluesExpression<2>(law).get(U, ep, f);
  return ep;
}

double cross(V2 const& a, V2 const& b) { return a[0] * b[1] - a[1] * b[0]; }

double inflectionValue(ConsLaw<2> const& law, V2 const& U, V2 const& direction, Family f) {
  DirectionalDerivativeJet<2> const jet(law, direction, f);
  VecMat::FixedVector<double, 1> d;
  jet.evaluate(d, U);
  return d[0];
}

// The largest distance from a point of a to the polyline b.
double distanceToCurve(std::vector<V2> const& a, std::vector<V2> const& b) {
  double worst = 0;
  for (V2 const& p : a) {
    double best = INFINITY;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
      V2 const d = b[i + 1] - b[i];
      double const t = std::clamp(((p - b[i]) * d) / (d * d), 0.0, 1.0);
      best = std::min(best, VecMat::norm(p - (b[i] + t * d)));
    }
    worst = std::max(worst, best);
  }
  return worst;
}

}  // namespace

TEST(RarefactionOrbit, ThreePhaseCurvesFollowTheEigenvectorsAndTheSenseOfTheSpeed) {
  TamsinConsLaw const law;
  Triangle plane;
  plane.config.absoluteTolerance = 1e-9;
  plane.config.relativeTolerance = 1e-9;
  plane.config.targetDistance = 0.002;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward})
      for (V2 const& start : {v2(0.1, 0.15), v2(0.5, 0.15), v2(0.2, 0.55), v2(0.12, 0.3), v2(0.6, 0.3)}) {
        Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, family, sense, true);
        r.run(start);
        std::vector<V2> const& p = r.orbit.points();
        std::vector<Eigenvalue> const& ev = r.orbit.eigenvalues();
        std::ostringstream what;
        what << int(family) << ' ' << int(sense) << ' ' << start << ' ' << reason(r.orbit) << ' ' << p.size();
        ASSERT_EQ(ev.size(), p.size()) << what.str();
        ASSERT_GE(p.size(), 2u) << what.str();
        for (std::size_t i = 0; i + 2 < p.size(); ++i) {
          // The chord of a step is the eigenvector at its midpoint, to second order.
          V2 const chord = p[i + 1] - p[i];
          Eigenpair<2> const mid = eigenpair(law, 0.5 * (p[i] + p[i + 1]), family);
          EXPECT_NEAR(cross(chord, mid.rightReal) / VecMat::norm(chord), 0.0, 1e-4) << what.str() << ' ' << i;
          EXPECT_NEAR(ev[i].real, eigenpair(law, p[i], family).eigenvalue.real, 1e-12) << what.str() << ' ' << i;
          // Up to the inflection locus the speed grows along a forward orbit
          // and falls along a backward one.
          double const change = ev[i + 1].real - ev[i].real;
          if (sense == Sense::Forward)
            EXPECT_GT(change, 0.0) << what.str() << ' ' << i;
          else
            EXPECT_LT(change, 0.0) << what.str() << ' ' << i;
        }
      }
}

TEST(RarefactionOrbit, TheSenseOrientsTheStartBothAndUnrecognizedNeverFlip) {
  TamsinConsLaw const law;
  Triangle plane;
  for (Family family : {Family::Slow, Family::Fast})
    for (V2 const& start : {v2(0.1, 0.15), v2(0.5, 0.15), v2(0.2, 0.55), v2(0.12, 0.3), v2(0.6, 0.3)}) {
      Eigenpair<2> const ep = eigenpair(law, start, family);
      double const d = inflectionValue(law, start, ep.rightReal, family);
      ASSERT_NE(d, 0.0);
      for (Sense sense : {Sense::Forward, Sense::Backward, Sense::Both, Sense::Unrecognized}) {
        Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, family, sense, false);
        r.run(start);
        std::vector<V2> const& p = r.orbit.points();
        ASSERT_GE(p.size(), 2u);
        double const along = (p[1] - p[0]) * ep.rightReal;
        double const expected = sense == Sense::Forward ? d : sense == Sense::Backward ? -d : 1.0;
        EXPECT_GT(along * expected, 0.0) << int(family) << ' ' << int(sense) << ' ' << start;
      }
    }
}

TEST(RarefactionOrbit, StopsOnTheStartsSideOfTheInflectionLocus) {
  // The slow curves of the decoupled law are the lines v = const, its speed
  // u^2 and its inflection locus u = 0. From u = -0.5 a backward orbit runs
  // towards u = 0 (the speed falls), a forward one away from it.
  CubicLaw const law;
  CubicPlane const plane;
  auto const& [box, boundary, scales, config] = plane.parts();
  V2 const start = v2(-0.5, 0.8);

  Rarefaction backward(law, box, boundary, scales, config, Family::Slow, Sense::Backward, true);
  EXPECT_EQ(backward.run(start), "");
  EXPECT_EQ(reason(backward.orbit), "Inflection");
  std::vector<V2> const& p = backward.orbit.points();
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i][1], 0.8);
    // The last eigenvalue is that of the step that crossed (not of its
    // bound point).
    if (i + 1 < p.size()) {
      EXPECT_DOUBLE_EQ(backward.orbit.eigenvalues()[i].real, p[i][0] * p[i][0]);
    }
  }
  // Steps of time 0.01 at unit speed: the bisection ends within 1e-5.
  EXPECT_LT(p.back()[0], 0.0);
  EXPECT_GE(p.back()[0], -1e-5);
  EXPECT_EQ(backward.orbit.eigenvalues().size(), p.size());

  // Without the inflection criterion the same orbit runs on to the box.
  Rarefaction through(law, box, boundary, scales, config, Family::Slow, Sense::Backward, false);
  through.run(start);
  EXPECT_EQ(reason(through.orbit), "Cube");
  EXPECT_NEAR(through.orbit.points().back()[0], 0.7, 1e-4);

  // A forward orbit starts along the eigenvector turned so the speed grows.
  Rarefaction forward(law, box, boundary, scales, config, Family::Slow, Sense::Forward, true);
  forward.run(start);
  EXPECT_EQ(reason(forward.orbit), "Cube");
  EXPECT_NEAR(forward.orbit.points().back()[0], -0.7, 1e-4);
}

TEST(RarefactionOrbit, ThreePhaseInflectionStopIsTheLastPointBeforeTheLocus) {
  TamsinConsLaw const law;
  Triangle plane;
  for (Family family : {Family::Slow, Family::Fast})
    for (V2 const& start : {v2(0.1, 0.15), v2(0.5, 0.15), v2(0.2, 0.55), v2(0.12, 0.3), v2(0.6, 0.3)}) {
      Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, family, Sense::Forward, true);
      r.run(start);
      ASSERT_EQ(reason(r.orbit), "Inflection");
      std::vector<V2> const& p = r.orbit.points();
      ASSERT_GE(p.size(), 3u);
      // Along the direction of travel the speed still grows at the last
      // point and has stopped growing a little more than 0.001 of a step
      // (of about 0.01) further on.
      V2 const travel = p.back() - p[p.size() - 2];
      Eigenpair<2> const last = eigenpair(law, p.back(), family);
      V2 const r0 = (last.rightReal * travel > 0 ? 1.0 : -1.0) / VecMat::norm(last.rightReal) * last.rightReal;
      EXPECT_GT(inflectionValue(law, p.back(), r0, family), 0.0) << start;
      EXPECT_LT(inflectionValue(law, p.back() + 1.2e-5 * r0, r0, family), 0.0) << start;
      // With the flag off the orbit goes on across the locus.
      Rarefaction on(law, plane.domain, plane.boundary, plane.scales, plane.config, family, Sense::Forward, false);
      on.run(start);
      EXPECT_NE(reason(on.orbit), "Inflection");
      EXPECT_GT(on.orbit.points().size(), p.size());
    }
}

TEST(RarefactionOrbit, StopsBeforeTheCoincidenceLocus) {
  // With c = -0.1 the speeds of the test law form a complex pair for
  // 0 < v < 0.2: the coincidence locus v = 0.2 bounds an elliptic region.
  TestLaw const law(-0.1);
  Domain<2> const box(v2(-1, -1), v2(1, 1), Shape::Rectangular);
  Boundary<2> const boundary(box);
  Grid<2> const grid(box, u2(128, 128), u2(0, 0));
  Scales<2> const scales(grid);
  std::vector<V2> const singular;
  OrbitConfig<2> const config(singular, box, boundary);
  struct Run {
    Family family;
    Sense sense;
  };
  for (Run const& run : {Run{Family::Slow, Sense::Forward}, Run{Family::Fast, Sense::Backward}})
    for (V2 const& start : {v2(0.3, 0.6), v2(-0.3, 0.5), v2(0.0, 0.4)}) {
      Rarefaction r(law, box, boundary, scales, config, run.family, run.sense, true);
      EXPECT_EQ(r.run(start), "");
      EXPECT_EQ(reason(r.orbit), "Coincidence") << start;
      V2 const last = r.orbit.points().back();
      // On the real side, within 0.001 of a unit-speed step of 0.01.
      EXPECT_GT(last[1], 0.2) << start;
      EXPECT_LT(last[1] - 0.2, 1e-5) << start;
      EXPECT_EQ(r.orbit.eigenvalues().size(), r.orbit.points().size());
    }
}

TEST(RarefactionOrbit, StartCases) {
  // A complex pair at the start: the start alone, with its eigenvalue, and
  // no message.
  {
    TestLaw const law(-0.1);
    Triangle plane;
    plane.domain = Domain<2>(v2(-1, -1), v2(1, 1), Shape::Rectangular);
    Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, Family::Slow, Sense::Forward, true);
    EXPECT_EQ(r.run(v2(0.3, 0.1)), "");
    EXPECT_EQ(r.orbit.points(), std::vector<V2>{v2(0.3, 0.1)});
    ASSERT_EQ(r.orbit.eigenvalues().size(), 1u);
    EXPECT_NE(r.orbit.eigenvalues()[0].imag, 0.0);
  }
  // A start on the inflection locus: a warning and an empty orbit. The
  // speed u^2 grows both ways from u = 0, so only the backward sense fails.
  CubicLaw const law;
  CubicPlane const plane;
  auto const& [box, boundary, scales, config] = plane.parts();
  struct Case {
    Sense sense;
    std::string warning;
  };
  for (Case const& c : {Case{Sense::Forward, "WARNING: RarefactionOrbit<N>::makeOrbit(): not implemented\n"},
                        Case{Sense::Backward, "WARNING: RarefactionOrbit<N>::makeOrbit(): failed to construct orbit\n"}}) {
    Rarefaction r(law, box, boundary, scales, config, Family::Slow, c.sense, true);
    r.run(v2(-0.3, 0.8));  // a normal run first: the next one replaces it
    ASSERT_GT(r.orbit.points().size(), 1u);
    EXPECT_EQ(r.run(v2(0, 0.8)), c.warning);
    EXPECT_TRUE(r.orbit.points().empty());
    EXPECT_TRUE(r.orbit.eigenvalues().empty());
  }
}

TEST(RarefactionOrbit, TheSameCurveFromEveryIntegratorThatAsksForValuesOnly) {
  TamsinConsLaw const law;
  Triangle plane;
  struct Curve {
    Family family;
    Sense sense;
    V2 start;
  };
  for (Curve const& c : {Curve{Family::Slow, Sense::Forward, v2(0.5, 0.15)},
                         Curve{Family::Fast, Sense::Forward, v2(0.1, 0.15)},
                         Curve{Family::Slow, Sense::Backward, v2(0.2, 0.55)}}) {
    Triangle reference;
    reference.config.absoluteTolerance = 1e-10;
    reference.config.relativeTolerance = 1e-10;
    Rarefaction exact(law, reference.domain, reference.boundary, reference.scales, reference.config, c.family, c.sense,
                      true);
    exact.run(c.start);
    for (ODEIntegrator integrator :
         {ODEIntegrator::LSODE, ODEIntegrator::LSODENumericalJacobian, ODEIntegrator::LSODEJacobian,
          ODEIntegrator::RungeKutta, ODEIntegrator::CVODENonstiff, ODEIntegrator::CVODENumericalJacobian,
          ODEIntegrator::CVODEJacobian}) {
      plane.config.odeIntegrator = integrator;
      Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, c.family, c.sense, true);
      EXPECT_EQ(r.run(c.start), "") << int(integrator);
      EXPECT_EQ(reason(r.orbit), reason(exact.orbit)) << int(integrator);
      double const apart = std::max(distanceToCurve(r.orbit.points(), exact.orbit.points()),
                                    distanceToCurve(exact.orbit.points(), r.orbit.points()));
      // Within a few relative tolerances (1e-3) of the curve's size; the
      // CVODE choices restart at order 1 at every orbit step and come
      // farthest.
      EXPECT_LT(apart, 2.5e-3) << int(integrator) << ' ' << c.start;
      EXPECT_NEAR(r.orbit.points().back()[0], exact.orbit.points().back()[0], 2.5e-3) << int(integrator);
      EXPECT_NEAR(r.orbit.points().back()[1], exact.orbit.points().back()[1], 2.5e-3) << int(integrator);
      EXPECT_EQ(r.orbit.eigenvalues().size(), r.orbit.points().size());
    }
  }
}

TEST(RarefactionOrbit, RosenbrockAsksForAJacobianThatTheFieldDoesNotHave) {
  TamsinConsLaw const law;
  Triangle plane;
  plane.config.odeIntegrator = ODEIntegrator::Rosenbrock;
  Rarefaction r(law, plane.domain, plane.boundary, plane.scales, plane.config, Family::Slow, Sense::Forward, true);
  std::string const err = r.run(v2(0.5, 0.15));
  EXPECT_EQ(r.orbit.points(), std::vector<V2>{v2(0.5, 0.15)});
  EXPECT_EQ(reason(r.orbit), "(none)");
  std::istringstream lines(err);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(first.rfind("ERROR: BoostODESolver<2>::integrate_step(): ", 0), 0u) << err;
  EXPECT_NE(first.find(": not implemented"), std::string::npos) << err;
  EXPECT_EQ(second, "ERROR: Orbit<N>::makeOrbit(): odeSolver_.integrate_step() returned ODESOLVER_ERROR") << err;
  std::size_t errors = 0;
  for (std::size_t at = err.find("ERROR: "); at != std::string::npos; at = err.find("ERROR: ", at + 1)) ++errors;
  EXPECT_EQ(errors, 2u) << err;
}

TEST(RarefactionOrbit, ACopyIsIndependentOfItsSource) {
  TamsinConsLaw const law;
  Triangle plane;
  Family const family = Family::Fast;
  Sense const sense = Sense::Forward;
  bool const inflection = true;
  Orbit<2>::CriteriaList const extra;
  std::unique_ptr<RarefactionOrbit<2>> source =
      std::make_unique<RarefactionOrbit<2>>(law, plane.boundary, plane.scales, family, sense, plane.config, extra,
                                            inflection);
  source->orbitState().setCurrPoint(v2(0.1, 0.15));
  captureStderr([&] { source->makeOrbit(); });
  std::vector<V2> const points = source->points();
  RarefactionOrbit<2> copy(*source);
  EXPECT_EQ(copy.points(), points);
  EXPECT_EQ(copy.eigenvalues().size(), points.size());
  EXPECT_EQ(reason(copy), "Inflection");
  source.reset();
  copy.orbitState().setCurrPoint(v2(0.1, 0.15));
  captureStderr([&] { copy.makeOrbit(); });
  EXPECT_EQ(copy.points(), points);
  EXPECT_EQ(reason(copy), "Inflection");
}

TEST(RarefactionOrbit, TheLastSpeedBelongsToTheClippedStateAtTheEdge) {
  // The test law (Burgers in p = u, q = u + v): the slow rarefaction keeps q
  // and has speed 2p. Backward from (0.2, 0.5) it runs along u + v = 0.7
  // to the edge u = 0, where the last state is clipped.
  TestLaw const law;
  Domain<2> const box(v2(0, 0), v2(1, 1), Shape::Rectangular);
  Boundary<2> const boundary(box);
  Grid<2> const grid(box, u2(128, 128), u2(0, 0));
  Scales<2> const scales(grid);
  std::vector<V2> const singular;
  OrbitConfig<2> const config(singular, box, boundary);
  for (V2 const& start : {v2(0.2, 0.5), v2(0.33, 0.4)}) {
    Rarefaction r(law, box, boundary, scales, config, Family::Slow, Sense::Backward, true);
    EXPECT_EQ(r.run(start), "");
    EXPECT_EQ(reason(r.orbit), "Cube") << start;
    std::vector<V2> const& points = r.orbit.points();
    ASSERT_EQ(r.orbit.eigenvalues().size(), points.size());
    EXPECT_NEAR(points.back()[0], 0.0, 1e-5) << start;
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_NEAR(r.orbit.eigenvalues()[i].real, 2 * points[i][0], 1e-9) << start << " at " << i;
  }
}

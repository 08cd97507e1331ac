#pragma once
// Laws with known viscous profiles and everything a profile computation
// needs (grid, grid values, the result registry with its own equilibria,
// configuration), for the profile tests.
//
// The law of most tests: G = (u + k v^2 / 2, v), F = (u^2/2 + c v, v^2/2 +
// c u v) with a viscosity matrix chosen per test. With c = k = 0 and B = I
// the profile field of (U-, s) is f = ((u - u-)(u + u- - 2s)/2, (v - v-)(v +
// v- - 2s)/2): each component follows a logistic equation, the equilibria
// are the corners of the rectangle spanned by U- and (2s - u-, 2s - v-),
// J = diag(u - s, v - s), and every orbit is known in closed form.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestLaw.h"
#include "TestVectors.h"
#include "TestWorkArea.h"
#include "results/Factory.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "orbits/ProfileODEConfig.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "orbits/StandaloneEquilibria.h"

namespace profiletest {

using V2 = VecMat::FixedVector<double, 2>;
using M2 = VecMat::FixedMatrix<double, 2, 2>;
// The shared spellings of TestVectors.h ([[a, b], [c, d]] for m2), so that
// sources that see both in one batch call the one function.
using ::m2;
using ::v2;

enum class Viscosity { Identity, Constant, Variable };

class ProfileLaw : public TestLawInit, public ConsLaw<2> {
public:
  explicit ProfileLaw(double c = 0.0, double k = 0.0, Viscosity viscosity = Viscosity::Identity)
      : TestLawInit(c, k, 1.0), ConsLaw<2>(static_cast<TestLawInit const&>(*this)), viscosity_(viscosity) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const c = params()[0];
    double const k = params()[1];
    double const u = U[0];
    double const v = U[1];
    G = v2(u + 0.5 * k * v * v, v);
    F = v2(0.5 * u * u + c * v, 0.5 * v * v + c * u * v);
    if (order >= 1) {
      DG = m2(1, k * v, 0, 1);
      DF = m2(u, c, c * v, v + c * u);
    }
    if (order >= 2) {
      D2G[0] = m2(0, 0, 0, k);
      D2G[1] = m2(0, 0, 0, 0);
      D2F[0] = m2(1, 0, 0, 0);
      D2F[1] = m2(0, c, c, 1);
    }
  }

  // Identity; the constant non-diagonal [[2, 0.5], [0.3, 1]]; or the
  // variable [[1 + u^2, 0.3 v], [0.2 u, 2 + v^2]]. DB[i](j, k) = dB(i, j)/dU_k,
  // the layout of the three-phase law.
  void evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const override {
    double const u = U[0];
    double const v = U[1];
    switch (viscosity_) {
      case Viscosity::Identity:
        B = m2(1, 0, 0, 1);
        if (order >= 1) DB = Hessians();
        break;
      case Viscosity::Constant:
        B = m2(2, 0.5, 0.3, 1);
        if (order >= 1) DB = Hessians();
        break;
      case Viscosity::Variable:
        B = m2(1 + u * u, 0.3 * v, 0.2 * u, 2 + v * v);
        if (order >= 1) {
          DB[0] = m2(2 * u, 0, 0, 0.3);
          DB[1] = m2(0.2, 0, 0, 2 * v);
        }
        break;
    }
  }

  Viscosity viscosity_;
};

// G = U, B = I and F = (f(u), v^2/2 + 20 v) with f(u) = u^2/2, u^3 or -u^3:
// two scalar laws side by side, each profile a scalar equation.
enum class First { Burgers, Cubic, MinusCubic };

class DecoupledLaw : public TestLawInit, public ConsLaw<2> {
public:
  explicit DecoupledLaw(First first) : ConsLaw<2>(static_cast<TestLawInit const&>(*this)), first_(first) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0];
    double const v = U[1];
    double f = 0.5 * u * u, df = u, d2f = 1.0;
    if (first_ != First::Burgers) {
      double const sign = first_ == First::Cubic ? 1.0 : -1.0;
      f = sign * u * u * u;
      df = sign * 3 * u * u;
      d2f = sign * 6 * u;
    }
    G = U;
    F = v2(f, 0.5 * v * v + 20 * v);
    if (order >= 1) {
      DG = m2(1, 0, 0, 1);
      DF = m2(df, 0, 0, v + 20);
    }
    if (order >= 2) {
      D2G[0] = m2(0, 0, 0, 0);
      D2G[1] = m2(0, 0, 0, 0);
      D2F[0] = m2(d2f, 0, 0, 0);
      D2F[1] = m2(0, 0, 0, 1);
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const& /*U*/, unsigned order) const override {
    B = m2(1, 0, 0, 1);
    if (order >= 1) DB = Hessians();
  }

private:
  First first_;
};

// A registry with the standalone locus and equilibria, as the application
// enrolls them.
struct Registry {
  Registry(ConsLaw<2> const& law, ConsLawGridValues<2>& values, Scales<2> const& scales) {
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values,
                                                             parallelMode, algorithm);
    factory.enroll<StandaloneEquilibria<2>>("Equilibria", factory, calcMode, law, scales);
  }
  FactoryShared<Result, UnrecognizedResult> factory;
  ParallelMode parallelMode = ParallelMode::Serial;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  CalcMode calcMode = CalcMode::General;
};

// One law on the box [lo, hi]^2 with an n x n grid.
struct ProfileSetup {
  ProfileSetup(ConsLaw<2> const& l, double lo, double hi, unsigned long n, Shape shape = Shape::Rectangular)
      : law(l),
        box(v2(lo, lo), v2(hi, hi), shape),
        boundary(box),
        grid(box, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid),
        workArea(box),
        values(law, grid, workArea.notifier),
        registry(law, values, scales),
        config(singular, box, boundary, viaShockSpeed, viscosityType, adjugate) {
    config.odeIntegrator = ODEIntegrator::RungeKutta;
  }

  ConsLaw<2> const& law;
  Domain<2> box;
  Boundary<2> boundary;
  Grid<2> grid;
  Scales<2> scales;
  TestWorkArea workArea;
  ConsLawGridValues<2> values;
  Registry registry;
  std::vector<V2> singular;
  bool viaShockSpeed = false;
  ViscosityMatrixType viscosityType = ViscosityMatrixType::Identity;
  AdjugateChoice adjugate = AdjugateChoice::UseInverse;
  ProfileODEConfig<2> config;
};

inline std::string captureStderr(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

inline bool near(V2 const& a, V2 const& b, double tol) { return VecMat::norm(a - b) <= tol; }

}  // namespace profiletest

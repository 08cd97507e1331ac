#pragma once
// Laws, grids and extensions shared by the extension tests.
//
// The three-phase law without gravity and residual saturations on the
// saturation triangle, and base curves inside it. An extension point pairs
// a state U of the base curve with a state V joined to it by a shock whose
// speed is the family's characteristic speed at W (U for the side Curve, V
// for the side Interior):
//   F(V) - F(U) = lambda_k(W) (G(V) - G(U)).
#include <array>
#include <cmath>
#include <span>
#include <functional>
#include <list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "helia/Insertable.h"
#include "TestLaw.h"
#include "TamsinConsLaw.h"
#include "concept/Curve.h"
#include "extension/Extension.h"
#include "extension/ExtensionClassified.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsLaw.h"

namespace extension_test {

using V2 = VecMat::FixedVector<double, 2>;
using V4 = VecMat::FixedVector<double, 4>;
inline V2 vec(double a, double b) { return VecMat::makeVector(a, b); }

inline std::string captureStderr(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

inline void plainThreePhase(TamsinConsLaw& law) {
  law.grw() = law.gro() = law.grg() = 0.0;
  law.cnw() = law.cno() = law.cng() = 0.0;
}

inline Grid<2> triangle(unsigned long n) {
  return Grid<2>(Domain<2>(vec(0, 0), vec(1, 1), Shape::Triangular), VecMat::makeVector(n, n),
                 VecMat::makeVector(0ul, 0ul));
}

inline Grid<1> unitGrid(unsigned long n) {
  return Grid<1>(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0), Shape::Rectangular),
                 VecMat::FixedVector<unsigned long, 1>(n), VecMat::FixedVector<unsigned long, 1>(0ul));
}

inline ::Curve<2> segment(V2 a, V2 b, std::size_t n = 9) {
  ::Curve<2> c;
  for (std::size_t i = 0; i < n; ++i) {
    double const t = static_cast<double>(i) / static_cast<double>(n - 1);
    c.vCurve_.push_back(a + t * (b - a));
  }
  return c;
}

inline double speedOf(ConsLaw<2> const& law, V2 const& W, Family family) {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians H1, H2;
  law.evaluate(G, DG, H1, F, DF, H2, W, 1);
  Eigenvalue e;
  EigenProblem<2>().find_eigenvalue(DF, DG, family, e);
  return e.real;
}

// |F(V) - F(U) - lambda_k(W) (G(V) - G(U))|.
inline double sonicResidual(ConsLaw<2> const& law, V2 const& U, V2 const& V, Family family,
                            CharacteristicSide side) {
  V2 GU, FU, GV, FV;
  accumulationAndFlux(law, U, GU, FU);
  accumulationAndFlux(law, V, GV, FV);
  double const l = speedOf(law, side == CharacteristicSide::Curve ? U : V, family);
  return norm((FV - FU) - l * (GV - GU));
}

// Distance of x to a polygonal curve.
inline double distanceToCurve(V2 const& x, ::Curve<2> const& c) {
  double best = INFINITY;
  for (std::size_t i = 0; i + 1 < c.vCurve_.size(); ++i) {
    V2 const a = c.vCurve_[i], d = c.vCurve_[i + 1] - a;
    double t = std::clamp(((x - a) * d) / (d * d), 0.0, 1.0);
    best = std::min(best, norm(a + t * d - x));
  }
  return best;
}

// A quadratic law with G = U and F = (u^2 + b v^2, 2 b u v) (0 < b < 1),
// whose extension along the u-axis is known. At U = (u0, 0), u0 > 0, the
// Jacobian is diag(2 u0, 2 b u0): the slow speed is 2 b u0. With d = V - U
// the slow extension sonic at U solves
//   2 u0 (1 - b) d_u + d_u^2 + b d_v^2 = 0,   2 b d_u d_v = 0,
// whose only solution besides d = 0 is d_v = 0, d_u = -2 u0 (1 - b): the
// state V = ((2 b - 1) u0, 0). Both equations cross zero transversally
// there.
class AxisLaw : public TestLawInit, public ConsLaw<2> {
public:
  explicit AxisLaw(double b) : TestLawInit(), ConsLaw<2>(static_cast<TestLawInit const&>(*this)), b_(b) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = U;
    F = VecMat::makeVector(u * u + b_ * v * v, 2 * b_ * u * v);
    if (order >= 1) {
      DG = mat(1, 0, 0, 1);
      DF = mat(2 * u, 2 * b_ * v, 2 * b_ * v, 2 * b_ * u);
    }
    if (order >= 2) {
      D2G = Hessians();
      D2F[0] = mat(2, 0, 0, 2 * b_);
      D2F[1] = mat(0, 2 * b_, 2 * b_, 0);
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned order) const override {
    B = mat(1, 0, 0, 1);
    if (order >= 1) DB = Hessians();
  }
  static DMat mat(double a, double b, double c, double d) {
    return DMat(std::span<double const>(std::array<double, 4>{a, b, c, d}));
  }

private:
  double b_;
};

// An extension with all its settings, over one law, grid and base curve.
struct ExtensionSetup {
  ExtensionSetup(ConsLaw<2> const& law, Grid<2> const& g, Grid<1> const& p, ::Curve<2> const& c)
      : grid(g), parameters(p), curve(c),
        extension(law, grid, parameters, curve, family, sense, attributes, projection, side, parallelMode, factor,
                  false) {}
  Grid<2> grid;
  Grid<1> parameters;
  ::Curve<2> curve;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  ParallelMode parallelMode = ParallelMode::Parallel;
  double factor = 3.0;
  Extension<ConsPoint<4>> extension;
};

// The classified extension of the segment from (0.1, 0.2) to (0.3, 0.5)
// for the fast family, sonic at the base curve: its polylines change type.
struct ClassifiedSetup {
  ClassifiedSetup() : law(), grid(triangle(65)), parameters(unitGrid(65)), curve(segment(vec(0.1, 0.2), vec(0.3, 0.5))),
        scales(grid),
        e(law, scales, grid, parameters, speeds, curve, family, sense, attributes, projection, side, choice,
          parallelMode, factor, false) {
    plainThreePhase(law);
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Grid<1> parameters;
  ::Curve<2> curve;
  Scales<2> scales;
  Interval speeds{};
  Family family = Family::Fast;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  SignsChoice choice = SignsChoice::All;
  ParallelMode parallelMode = ParallelMode::Parallel;
  double factor = 3.0;
  ExtensionClassified e;
};

// The text form that an object writes.
inline std::string text(Insertable const& x) {
  std::ostringstream os;
  x.insert(os);
  return os.str();
}

}  // namespace extension_test

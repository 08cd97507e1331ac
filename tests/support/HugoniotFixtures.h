#pragma once
// Laws, grids and loci shared by the Hugoniot tests.
//
// The analytic law of the conservation-law tests, with k = 0 (G = U), has
// the star-shaped locus r = N / D about U0 = (u0, v0) with
//   N = c s^2 - 2 v0 s k - 2 v0 k^2,  D = s^2 k + s k^2
// (s = sin t, k = cos t): from H = du dF2 - dv dF1 with du = r k, dv = r s.
// With c = 0 it is three straight lines through U0 (p = u, q = u + v):
// q = q0, p = p0 and p + p0 = q + q0 (i.e. v = -v0).
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestLaw.h"
#include "TestVectors.h"
#include "TestWorkArea.h"
#include "plenar/Scene.h"
#include "TamsinConsLaw.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "loci/Hugoniot.h"
#include "loci/StarShapedHugoniotImpl.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ShockExpression.h"
#include "riemann/contour/ConsLawGridValues.h"

namespace hugoniot_test {

using V2 = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

// The objects of a picture that is a scene.
inline std::list<plenar::GeomObj> const& sceneObjects(plenar::GeomObj const& g) {
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list();
}

inline std::string captureStderr(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

class AnalyticLaw : public TestLaw {
public:
  explicit AnalyticLaw(double c = 0.0) : TestLaw(c, 0.0, 1.0) {}
  void hugoniotCoefficients(DVec const& U0, double& a, double& b, double& c, double& d, double& e, double& f,
                            double& g) const override {
    double const cc = params()[0];
    a = cc;
    b = -2 * U0[1];
    c = -2 * U0[1];
    d = 0;
    e = 1;
    f = 1;
    g = 0;
  }
};

// The three-phase law with its defaults, without gravity and residual
// saturations (the closed form holds only then).
inline void plainThreePhase(TamsinConsLaw& law) {
  law.grw() = law.gro() = law.grg() = 0.0;
  law.cnw() = law.cno() = law.cng() = 0.0;
}

inline Grid<2> makeGrid(V2 lo, V2 hi, unsigned long n, Shape shape = Shape::Rectangular) {
  return Grid<2>(Domain<2>(lo, hi, shape), VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul));
}

// Everything a locus needs, for one law and one grid.
struct LocusSetup {
  LocusSetup(ConsLaw<2> const& law, Grid<2> const& g)
      : law(law), grid(g), scales(grid), values(law, grid, workArea.notifier),
        contour(law, values, refState, parallelMode, algorithm),
        hugoniot(contour, sense, law, scales, grid, attributes, projection, interval) {}

  ConsLaw<2> const& law;
  Grid<2> grid;
  Scales<2> scales;
  TestWorkArea workArea;
  ConsLawGridValues<2> values;
  V2 refState{0.0};
  ParallelMode parallelMode = ParallelMode::Parallel;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  CurveAttributes attributes;
  Interval interval{};
  ContourUnclassifiedHugoniot<2> contour;
  Hugoniot<2> hugoniot;
};

// |F(U) - F(U0) - s (G(U) - G(U0))| with s the Rankine-Hugoniot speed.
inline double rhResidual(ConsLaw<2> const& law, V2 const& U0, V2 const& U, double* speed = nullptr) {
  V2 G0, F0, G, F;
  accumulationAndFlux(law, U0, G0, F0);
  accumulationAndFlux(law, U, G, F);
  double const s = ShockExpression<2>::get(G0, G, F0, F);
  if (speed) *speed = s;
  return norm((F - F0) - s * (G - G0));
}

// The Hugoniot function (U - U0) x (F(U) - F(U0)) of a law without
// accumulation, divided by |U - U0|: zero on the Hugoniot locus of U0, and
// well scaled near U0.
inline double hugoniotRelation(ConsLaw<2> const& law, V2 const& U0, V2 const& U) {
  V2 G0, F0, G, F;
  accumulationAndFlux(law, U0, G0, F0);
  accumulationAndFlux(law, U, G, F);
  V2 const d = U - U0;
  return std::fabs(d[0] * (F[1] - F0[1]) - d[1] * (F[0] - F0[0])) / std::hypot(d[0], d[1]);
}

// Distance of x to the nearest segment of a set of polylines.
template <class Polylines>
double distanceToPolylines(V2 const& x, Polylines const& lines) {
  double best = INFINITY;
  for (auto const& line : lines) {
    if (line.size() == 1) best = std::min(best, norm(line.front().coords_ - x));
    for (auto a = line.begin(), b = std::next(a); a != line.end() && b != line.end(); ++a, ++b) {
      V2 const d = b->coords_ - a->coords_;
      double const L2 = d * d;
      double t = L2 > 0 ? ((x - a->coords_) * d) / L2 : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      best = std::min(best, norm(a->coords_ + t * d - x));
    }
  }
  return best;
}

}  // namespace hugoniot_test

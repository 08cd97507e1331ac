#pragma once
// Planar fields with known orbits, the plane they run in, and the start of
// an orbit, for the orbit tests.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "numerics/ode/Field.h"
#include "orbits/Orbit.h"
#include "orbits/OrbitConfig.h"
#include "TestVectors.h"

namespace orbittest {

// f(y) = A (y - c) + b: straight lines for A = 0, a node or a centre
// around c otherwise.
class AffineJet : public Jet<2, 2> {
public:
  AffineJet(M2 const& A, V2 const& c, V2 const& b) : Jet<2, 2>(1), A_(A), c_(c), b_(b) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& Df, Hessians&, DVecN const& y, unsigned order) const override {
    f = A_ * (y - c_) + b_;
    if (order >= 1) Df = A_;
  }

private:
  M2 A_;
  V2 c_, b_;
};

// The constant field v: the orbits are the straight lines of direction v.
inline AffineJet translation(V2 const& v) { return AffineJet(M2(0.0), V2(), v); }
// y' = s (c - y): every orbit runs straight into (or away from) c.
inline AffineJet node(V2 const& c, double s = 1.0) { return AffineJet(m2(-s, 0, 0, -s), c, V2()); }
// The rotation about c, counter-clockwise for s > 0: circles.
inline AffineJet rotation(V2 const& c, double s = 1.0) { return AffineJet(m2(0, -s, s, 0), c, V2()); }

// phi(y) = w . y + k.
class LinearFunctionJet : public Jet<2, 1> {
public:
  LinearFunctionJet(V2 const& w, double k) : Jet<2, 1>(1), w_(w), k_(k) {}
  using Jet<2, 1>::evaluate;
  void evaluate(DVecM& v, Jacobian& Dv, Hessians&, DVecN const& y, unsigned order) const override {
    v[0] = w_ * y + k_;
    if (order >= 1) {
      Dv(0, 0) = w_[0];
      Dv(0, 1) = w_[1];
    }
  }

private:
  V2 w_;
  double k_;
};

// The unit square with a 100 x 100 grid, and an orbit configuration over
// it; the boundary may be made triangular or smaller by a test.
struct Plane {
  Plane() { config.odeIntegrator = ODEIntegrator::RungeKutta; }
  Domain<2> box{v2(0, 0), v2(1, 1), Shape::Rectangular};
  Boundary<2> boundary{box};
  Grid<2> grid{box, u2(100, 100), u2(0, 0)};
  Scales<2> scales{grid};
  std::vector<V2> singular;
  OrbitConfig<2> config{singular, box, boundary};
};

// Start at p, with the first time increment dt (negative: backwards).
inline void startAt(Orbit<2>& orbit, V2 const& p, double dt) {
  orbit.orbitState().setUp(p, p, p, 0.0, dt, 0);
  orbit.backward = dt < 0;
}

inline std::string reason(Orbit<2> const& orbit) {
  auto const c = orbit.stoppingReason();
  return c ? c->getName() : std::string("(none)");
}

inline std::string captureStderr(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

inline bool near(V2 const& a, V2 const& b, double tol) { return VecMat::norm(a - b) <= tol; }

}  // namespace orbittest

// The solver's view of a law: the holder holds G, F and eps B of the law, and
// the derivatives it holds are those of the values (difference quotients),
// also for a viscosity matrix that varies with the state.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "DifferenceQuotients.h"
#include "tqx/PhysicsDataHolder.h"
#include "TamsinConsLaw.h"
#include "TestLaw.h"
#include "riemann/simulation/TQXConsLaw.h"

namespace {

// The test law with the state-dependent viscosity matrix
// B = mu (1 + u^2, u v; v, 2 + v).
class VaryingViscosityLaw : public TestLaw {
public:
  VaryingViscosityLaw() : TestLaw(0.3, 0.2, 1.5) {}
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    TestLaw::evaluate(G, DG, D2G, F, DF, D2F, U, order);
  }
  void evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const override {
    double const mu = params()[2], u = U[0], v = U[1];
    B(0, 0) = mu * (1 + u * u);
    B(0, 1) = mu * u * v;
    B(1, 0) = mu * v;
    B(1, 1) = mu * (2 + v);
    if (order >= 1) {
      DB = Hessians(DMat(0.0));
      DB[0](0, 0) = mu * 2 * u;
      DB[0](1, 0) = mu * v;  // d B(0, 1) / du
      DB[0](1, 1) = mu * u;  // d B(0, 1) / dv
      DB[1](0, 1) = mu;      // d B(1, 0) / dv
      DB[1](1, 1) = mu;      // d B(1, 1) / dv
    }
  }
};

struct Values {
  std::array<double, 2> G, F;
  std::array<double, 4> B;
};

Values valuesAt(TQXConsLaw& physics, double u, double v) {
  PhysicsDataHolder h;
  h.allocate(2, 0);
  double U[2] = {u, v};
  double p = 0, vel = 0, x = 0, t = 0;
  unsigned long i = 0;
  physics.setPDEAndCstFunctions(h, U, p, vel, x, t, i);
  return {{h.G[0], h.G[1]}, {h.F[0], h.F[1]}, {h.B[0], h.B[1], h.B[2], h.B[3]}};
}

}  // namespace

TEST(TQXConsLaw, HolderHoldsTheLawAndItsDerivatives) {
  VaryingViscosityLaw const law;
  double const eps = 0.25;
  TQXConsLaw physics(law, &eps);
  for (auto const& s : {std::array<double, 2>{0.3, 0.7}, std::array<double, 2>{-0.4, 1.2}}) {
    PhysicsDataHolder h;
    h.allocate(2, 0);
    double U[2] = {s[0], s[1]}, Uold[2] = {0, 0};
    double p = 0, vel = 0, x = 0, t = 0;
    unsigned long i = 0;
    physics.jet(h, U, Uold, p, vel, x, t, i);
    ConsLaw<2>::DVec X;
    X[0] = s[0];
    X[1] = s[1];
    ConsLaw<2>::DVec G, F;
    ConsLaw<2>::DMat DG, DF, B;
    ConsLaw<2>::Hessians D2G, D2F, DB;
    law.evaluate(G, DG, D2G, F, DF, D2F, X, 0);
    law.evaluate(B, DB, X, 0);
    for (int r = 0; r < 2; ++r) {
      EXPECT_DOUBLE_EQ(h.G[r], G[r]);
      EXPECT_DOUBLE_EQ(h.F[r], F[r]);
      for (int c = 0; c < 2; ++c) EXPECT_DOUBLE_EQ(h.B[2 * r + c], eps * B(r, c));
    }
    // Central difference quotients in each unknown k of the values, in the
    // order G0, G1, F0, F1, B00, B01, B10, B11. The law and its viscosity
    // are quadratic (no third derivatives), and its values at these states
    // lie below 2.
    auto const values = [&physics](std::array<double, 2> const& u) {
      Values const v = valuesAt(physics, u[0], u[1]);
      return std::vector<double>{v.G[0], v.G[1], v.F[0], v.F[1], v.B[0], v.B[1], v.B[2], v.B[3]};
    };
    auto const derivative = [&h](std::size_t i, std::size_t k) {
      if (i < 2) return h.DG[2 * i + k];
      if (i < 4) return h.DF[2 * (i - 2) + k];
      return h.DB[(i - 4) * 2 + k];
    };
    EXPECT_TRUE(quotients::agree(derivative, values, s, 2.0)) << s[0] << ", " << s[1];
    // Reaction and constraint terms stay as allocated.
    for (double r : h.R) EXPECT_EQ(r, 0.0);
    for (double r : h.DR) EXPECT_EQ(r, 0.0);
  }
}

// The batch of cells that the fused terms of the solver ask for holds, cell
// by cell, what the holder holds after the single evaluation it stands for,
// to the last bit.
TEST(TQXConsLaw, ABatchOfCellsHoldsWhatTheHolderHolds) {
  VaryingViscosityLaw const law;
  double const eps = 0.25;
  TQXConsLaw physics(law, &eps);
  double states[6] = {0.3, 0.7, -0.4, 1.2, 0.9, -0.1}, old[6] = {0, 0, 0, 0, 0, 0};
  double v[3] = {0, 0, 0}, x[3] = {0, 0.1, 0.2};
  using E = PhysicsTQX::Evaluation;
  for (E e : {E::oldLevel, E::values, E::jet}) {
    double G[6], F[6], DG[12], DF[12];
    PhysicsDataHolder batch;
    batch.allocate(2, 0);
    physics.accumulationAndFlux(batch, e, states, old, nullptr, v, x, 0.0, 0, 3, G, F, DG, DF);
    for (unsigned long k = 0; k < 3; ++k) {
      PhysicsDataHolder h;
      h.allocate(2, 0);
      double p = 0;
      if (e == E::oldLevel)
        physics.setPDEAndCstFunctions(h, states + 2 * k, p, v[k], x[k], 0.0, k);
      else if (e == E::values)
        physics.values(h, states + 2 * k, old + 2 * k, p, v[k], x[k], 0.0, k);
      else
        physics.jet(h, states + 2 * k, old + 2 * k, p, v[k], x[k], 0.0, k);
      for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(G[2 * k + r], h.G[r]) << k;
        EXPECT_EQ(F[2 * k + r], h.F[r]) << k;
      }
      if (e == E::jet)
        for (int m = 0; m < 4; ++m) {
          EXPECT_EQ(DG[4 * k + m], h.DG[m]) << k;
          EXPECT_EQ(DF[4 * k + m], h.DF[m]) << k;
        }
    }
  }
}

namespace {

// Whether two doubles have the same bits (NaN, signed zeros included).
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// A law's evaluation of a batch of states is its evaluation state by state,
// to the last bit: the test law and the three-phase law (which evaluate a
// batch without a call per state), a law derived from the test law (the
// default, state by state), and the three-phase law with gravity and
// residual saturations, at states inside the triangle, on its edges and
// below a residual saturation (where the permeabilities are clipped). The
// batch also starts at the second state (an odd count, the states taken
// in the other pairs where a law evaluates two at once).
TEST(TQXConsLaw, ABatchOfStatesIsTheLawStateByStateBitForBit) {
  TestLaw const test(0.3, 0.2, 1.5);
  VaryingViscosityLaw const derived;
  TamsinConsLaw const threePhase;
  TamsinConsLaw heavy;
  heavy.grw() = 0.4;
  heavy.gro() = -0.2;
  heavy.grg() = 0.7;
  heavy.cnw() = 0.05;
  heavy.cno() = 0.1;
  heavy.cng() = 0.02;
  double const states[] = {0.2, 0.3, 0.05, 0.9, 0.0, 0.0, 0.6, 0.08, 1.0, 0.0, 0.3, 0.7, 0.33, 0.33, -0.4, 1.2};
  for (std::size_t const first : {0u, 1u})
    for (ConsLaw<2> const* law : std::initializer_list<ConsLaw<2> const*>{&test, &derived, &threePhase, &heavy})
      for (unsigned order : {0u, 1u}) {
        std::size_t const count = std::size(states) / 2 - first;
        std::vector<double> G(2 * count), F(2 * count), DG(4 * count), DF(4 * count);
        law->evaluateStates(count, states + 2 * first, order, G.data(), F.data(), DG.data(), DF.data());
        for (std::size_t j = 0; j < count; ++j) {
          ConsLaw<2>::DVec U, g, f;
          U[0] = states[2 * (first + j)];
          U[1] = states[2 * (first + j) + 1];
          ConsLaw<2>::DMat dg, df;
          ConsLaw<2>::Hessians d2g, d2f;
          law->evaluate(g, dg, d2g, f, df, d2f, U, order);
          for (int r = 0; r < 2; ++r) {
            EXPECT_TRUE(sameBits(G[2 * j + r], g[r])) << law->name() << " state " << j << " order " << order;
            EXPECT_TRUE(sameBits(F[2 * j + r], f[r])) << law->name() << " state " << j << " order " << order;
          }
          if (order == 1)
            for (int m = 0; m < 4; ++m) {
              EXPECT_TRUE(sameBits(DG[4 * j + m], dg(m / 2, m % 2))) << law->name() << " state " << j;
              EXPECT_TRUE(sameBits(DF[4 * j + m], df(m / 2, m % 2))) << law->name() << " state " << j;
            }
        }
      }
}

#pragma once
// Small laws with known bifurcation loci, all with identity viscosity:
//
// QuadraticLaw: G = U, F = (v, (u^2 + v^2) / 2). The speeds solve
//   lambda^2 - v lambda - u = 0, so Delta = v^2 + 4u: the speeds coincide
//   on u = -v^2/4 (speed v/2), and the right eigenvector is (1, lambda).
// DecoupledLaw: G = U, and in p = (u + v)/sqrt 2, q = (v - u)/sqrt 2 the
//   two scalar laws p_t + (p^3/3)_x = 0, q_t + (q^2/2 + 10 q)_x = 0. The
//   p-family (speed p^2, the slow one while |q| < 8) is not genuinely
//   nonlinear on p = 0, its eigendirection (1, 1)/sqrt 2 (angle t = 1/4).
// SingularLaw: G = (u, v^2/2), F as QuadraticLaw. DG is singular on v = 0,
//   Delta = v (v + 4u), and trace DG = 1 + v vanishes on v = -1.
#include <array>
#include <cmath>
#include <span>

#include "TestLaw.h"

class LociLawInit : public TestLawInit {
public:
  explicit LociLawInit(bool trivial) : trivial_(trivial) {}
  bool isAccumulationTrivialInit() const override { return trivial_; }
  bool trivial_;
};

class LociLaw : public LociLawInit, public ConsLaw<2> {
public:
  explicit LociLaw(bool trivial) : LociLawInit(trivial), ConsLaw<2>(static_cast<LociLawInit const&>(*this)) {}

  static DMat mat(double a, double b, double c, double d) {
    return DMat(std::span<double const>(std::array<double, 4>{a, b, c, d}));
  }

  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned order) const override {
    B = mat(1, 0, 0, 1);
    if (order >= 1) DB = Hessians();
  }
};

class QuadraticLaw : public LociLaw {
public:
  QuadraticLaw() : LociLaw(true) {}
  using LociLaw::evaluate;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = U;
    F = VecMat::makeVector(v, 0.5 * (u * u + v * v));
    if (order >= 1) {
      DG = mat(1, 0, 0, 1);
      DF = mat(0, 1, u, v);
    }
    if (order >= 2) {
      D2G = Hessians();
      D2F[0] = DMat(0.0);
      D2F[1] = mat(1, 0, 0, 1);
    }
  }
};

class SingularLaw : public LociLaw {
public:
  SingularLaw() : LociLaw(false) {}
  using LociLaw::evaluate;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = VecMat::makeVector(u, 0.5 * v * v);
    F = VecMat::makeVector(v, 0.5 * (u * u + v * v));
    if (order >= 1) {
      DG = mat(1, 0, 0, v);
      DF = mat(0, 1, u, v);
    }
    if (order >= 2) {
      D2G[0] = DMat(0.0);
      D2G[1] = mat(0, 0, 0, 1);
      D2F[0] = DMat(0.0);
      D2F[1] = mat(1, 0, 0, 1);
    }
  }
};

class DecoupledLaw : public LociLaw {
public:
  explicit DecoupledLaw(bool trivial = true) : LociLaw(trivial) {}
  using LociLaw::evaluate;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const s = 1 / std::sqrt(2.0);
    // Rows of Q: W = Q U with W = (p, q).
    double const Q[2][2] = {{s, s}, {-s, s}};
    double const p = Q[0][0] * U[0] + Q[0][1] * U[1];
    double const q = Q[1][0] * U[0] + Q[1][1] * U[1];
    double const h[2] = {p * p * p / 3, q * q / 2 + 10 * q};
    double const dh[2] = {p * p, q + 10};
    double const d2h[2] = {2 * p, 1};
    G = U;
    // F = Q^T H(Q U), DF = Q^T diag(h') Q, D2F[i] = sum_k Q_ki h_k'' Q_k^T Q_k.
    for (int i = 0; i < 2; ++i) F[i] = Q[0][i] * h[0] + Q[1][i] * h[1];
    if (order >= 1) {
      DG = mat(1, 0, 0, 1);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) DF(i, j) = Q[0][i] * dh[0] * Q[0][j] + Q[1][i] * dh[1] * Q[1][j];
    }
    if (order >= 2) {
      D2G = Hessians();
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          for (int k = 0; k < 2; ++k)
            D2F[i](j, k) = Q[0][i] * d2h[0] * Q[0][j] * Q[0][k] + Q[1][i] * d2h[1] * Q[1][j] * Q[1][k];
    }
  }
};

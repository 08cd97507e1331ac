#pragma once
// A small analytic 2x2 law for the tests, with flux parameters c and k and
// one viscosity parameter mu:
//
//   G(u, v) = (u + k v^2 / 2, v),   F(u, v) = (u^2 + c v, 2 u v + v^2),
//   B = mu I.
//
// With c = k = 0 it is two Burgers equations in p = u and q = u + v
// (p_t + (p^2)_x = 0, q_t + (q^2)_x = 0), so everything is known in closed
// form: the characteristic speeds are 2p and 2q, and the Hugoniot locus of
// (p0, q0) is the line q = q0 (speed p + p0), the line p = p0 (speed
// q + q0) and the line p + p0 = q + q0 (speed p + p0). Its Jacobian is not
// symmetric, so index slips in derivative formulas show. With c < 0 the
// speeds form complex pairs where 4 v^2 + 8 c v < 0.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "plenar/Map.h"
#include "numerics/conslaw/ConsLaw.h"

// The flux parameters (c, k) shown as they are in the parameter plane.
class TestParamMap : public plenar::Map {
public:
  TestParamMap() : plenar::Map(plenar::Space("Flux parameters", 2), plenar::Space("Parameter plane", 2)) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    out[0] = in[0];
    out[1] = in[1];
  }
};

class TestLawInit : public ConsLawInit<2> {
public:
  explicit TestLawInit(double c = 0.0, double k = 0.0, double mu = 1.0) : storage_{c, k, mu} {}

  std::span<double> paramsInit() const override { return std::span<double>(storage_); }
  std::string nameInit() const override { return "Test"; }
  ConsLawType typeInit() const override { return ConsLawType::Theory; }
  std::vector<std::string> const& varNamesInit() const override { return varNames_; }
  std::string speedNameInit() const override { return "s"; }
  std::string timeNameInit() const override { return "t"; }
  std::string arclengthNameInit() const override { return "l"; }
  std::vector<std::string> paramNamesInit() const override { return {"c", "k", "mu"}; }
  std::vector<std::string> fluxParamNamesInit() const override { return {"c", "k"}; }
  std::vector<std::string> viscParamNamesInit() const override { return {"mu"}; }
  std::string stateSpaceNameInit() const override { return "State"; }
  std::string paramSpaceNameInit() const override { return "Parameter plane"; }
  std::vector<std::string> paramSpaceVarNamesInit() const override { return {"c", "k"}; }
  std::shared_ptr<plenar::Map> paramMapPtrInit() const override { return std::make_shared<TestParamMap>(); }
  std::string leftWaveManSpaceNameInit() const override { return "Left wave manifold"; }
  std::string rightWaveManSpaceNameInit() const override { return "Right wave manifold"; }
  std::string state0VsSpeedSpaceNameInit() const override { return "u vs s"; }
  std::string state1VsSpeedSpaceNameInit() const override { return "v vs s"; }
  std::string charPath1SpaceNameInit() const override { return "Slow paths"; }
  std::string charPath2SpaceNameInit() const override { return "Fast paths"; }
  bool isAccumulationTrivialInit() const override { return storage_[1] == 0.0; }
  unsigned max_orderInit() const override { return 2; }
  VecMat::FixedVector<double, 2> typicalStateInit() const override { return VecMat::makeVector(0.5, 0.5); }
  double typicalSpeedInit() const override { return 1.0; }
  ViscosityMatrixType viscosityMatrixTypeDefaultInit() const override { return ViscosityMatrixType::Identity; }

  mutable std::array<double, 3> storage_;
  std::vector<std::string> varNames_{"u", "v"};
};

class TestLaw : public TestLawInit, public ConsLaw<2> {
public:
  explicit TestLaw(double c = 0.0, double k = 0.0, double mu = 1.0)
      : TestLawInit(c, k, mu), ConsLaw<2>(static_cast<TestLawInit const&>(*this)) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const c = params()[0];
    double const k = params()[1];
    double const u = U[0];
    double const v = U[1];
    G = VecMat::makeVector(u + 0.5 * k * v * v, v);
    F = VecMat::makeVector(u * u + c * v, 2 * u * v + v * v);
    if (order >= 1) {
      DG = DMat(std::span<double const>(std::array<double, 4>{1, k * v, 0, 1}));
      DF = DMat(std::span<double const>(std::array<double, 4>{2 * u, c, 2 * v, 2 * u + 2 * v}));
    }
    if (order >= 2) {
      D2G[0] = DMat(std::span<double const>(std::array<double, 4>{0, 0, 0, k}));
      D2G[1] = DMat(0.0);
      D2F[0] = DMat(std::span<double const>(std::array<double, 4>{2, 0, 0, 0}));
      D2F[1] = DMat(std::span<double const>(std::array<double, 4>{0, 2, 2, 2}));
    }
  }

  // The values of evaluate state by state, without a call per state; a
  // derived law (which may evaluate otherwise) takes the default.
  void evaluateStates(std::size_t count, double const* U, unsigned order, double* G, double* F, double* DG,
                      double* DF) const override {
    if (typeid(*this) != typeid(TestLaw)) return ConsLaw<2>::evaluateStates(count, U, order, G, F, DG, DF);
    double const c = params()[0];
    double const k = params()[1];
    for (std::size_t j = 0; j < count; ++j) {
      double const u = U[2 * j];
      double const v = U[2 * j + 1];
      G[2 * j] = u + 0.5 * k * v * v;
      G[2 * j + 1] = v;
      F[2 * j] = u * u + c * v;
      F[2 * j + 1] = 2 * u * v + v * v;
      if (order >= 1) {
        double* dg = DG + 4 * j;
        double* df = DF + 4 * j;
        dg[0] = 1;
        dg[1] = k * v;
        dg[2] = 0;
        dg[3] = 1;
        df[0] = 2 * u;
        df[1] = c;
        df[2] = 2 * v;
        df[3] = 2 * u + 2 * v;
      }
    }
  }

  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned order) const override {
    double const mu = params()[2];
    B = DMat(std::span<double const>(std::array<double, 4>{mu, 0, 0, mu}));
    if (order >= 1) DB = Hessians();
  }
};

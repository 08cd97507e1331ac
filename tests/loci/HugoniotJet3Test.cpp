// The Hugoniot function of a three-component law, as a jet and on the
// cached values of a grid node, on the law
//
//   G(U) = U,   F(U) = a(U) U,   a(U) = u + 2 v + 3 w.
//
// Along the ray U = lambda U0 the jumps dF = (lambda a(lambda U0) - a(U0)) U0
// and dG = (lambda - 1) U0 are parallel, so the ray lies on the Hugoniot
// locus of U0 with speed (lambda a(lambda U0) - a(U0)) / (lambda - 1); away
// from it the two cross products do not both vanish.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "DifferenceQuotients.h"
#include "plenar/Map.h"
#include "loci/GVHugoniotMapping.h"
#include "loci/HugoniotJet.h"
#include "numerics/conslaw/ConsLaw.h"

namespace {

using DVec3 = VecMat::FixedVector<double, 3>;

class RayParamMap : public plenar::Map {
public:
  RayParamMap() : plenar::Map(plenar::Space("Flux parameters", 1), plenar::Space("Parameter plane", 2)) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    out[0] = in[0];
    out[1] = 0.0;
  }
};

class RayLawInit : public ConsLawInit<3> {
public:
  std::span<double> paramsInit() const override { return std::span<double>(storage_); }
  std::string nameInit() const override { return "Ray"; }
  ConsLawType typeInit() const override { return ConsLawType::Theory; }
  std::vector<std::string> const& varNamesInit() const override { return varNames_; }
  std::string speedNameInit() const override { return "s"; }
  std::string timeNameInit() const override { return "t"; }
  std::string arclengthNameInit() const override { return "l"; }
  std::vector<std::string> paramNamesInit() const override { return {"p", "mu"}; }
  std::vector<std::string> fluxParamNamesInit() const override { return {"p"}; }
  std::vector<std::string> viscParamNamesInit() const override { return {"mu"}; }
  std::string stateSpaceNameInit() const override { return "State"; }
  std::string paramSpaceNameInit() const override { return "Parameter plane"; }
  std::vector<std::string> paramSpaceVarNamesInit() const override { return {"p", "q"}; }
  std::shared_ptr<plenar::Map> paramMapPtrInit() const override { return std::make_shared<RayParamMap>(); }
  std::string leftWaveManSpaceNameInit() const override { return "L"; }
  std::string rightWaveManSpaceNameInit() const override { return "R"; }
  std::string state0VsSpeedSpaceNameInit() const override { return "u vs s"; }
  std::string state1VsSpeedSpaceNameInit() const override { return "v vs s"; }
  std::string charPath1SpaceNameInit() const override { return "Slow"; }
  std::string charPath2SpaceNameInit() const override { return "Fast"; }
  bool isAccumulationTrivialInit() const override { return true; }
  unsigned max_orderInit() const override { return 1; }
  DVec3 typicalStateInit() const override { return VecMat::makeVector(0.2, 0.3, 0.4); }
  double typicalSpeedInit() const override { return 1.0; }
  ViscosityMatrixType viscosityMatrixTypeDefaultInit() const override { return ViscosityMatrixType::Identity; }

  mutable std::array<double, 2> storage_{0.0, 1.0};
  std::vector<std::string> varNames_{"u", "v", "w"};
};

class RayLaw : public RayLawInit, public ConsLaw<3> {
public:
  RayLaw() : ConsLaw<3>(static_cast<RayLawInit const&>(*this)) {}

  void evaluate(DVec& G, DMat& DG, Hessians&, DVec& F, DMat& DF, Hessians&, DVec const& U,
                unsigned order) const override {
    std::array<double, 3> const c{1.0, 2.0, 3.0};
    double const a = c[0] * U[0] + c[1] * U[1] + c[2] * U[2];
    G = U;
    F = a * U;
    if (order >= 1) {
      for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
          DG(i, j) = i == j ? 1.0 : 0.0;
          DF(i, j) = c[j] * U[i] + (i == j ? a : 0.0);
        }
    }
  }
  void evaluate(DMat& B, Hessians&, DVec const&, unsigned) const override {
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j) B(i, j) = i == j ? 1.0 : 0.0;
  }
};

DVec3 vec(double u, double v, double w) { return VecMat::makeVector(u, v, w); }

}  // namespace

TEST(HugoniotJet3, VanishesAlongTheRayOfTheReferenceStateAndNotOffIt) {
  RayLaw law;
  DVec3 ref = vec(0.2, 0.3, 0.4);
  HugoniotJet<3> jet(law, ref);
  VecMat::FixedVector<double, 2> y;
  HugoniotJet<3>::Jacobian Dy;
  HugoniotJet<3>::Hessians D2y;
  for (double lambda : {0.1, 0.5, 1.7, 3.0}) {
    jet.evaluate(y, Dy, D2y, lambda * ref, 0);
    EXPECT_NEAR(y[0], 0.0, 1e-14) << lambda;
    EXPECT_NEAR(y[1], 0.0, 1e-14) << lambda;
  }
  // Off the ray (and off the other branches) the function does not vanish.
  jet.evaluate(y, Dy, D2y, vec(0.5, 0.1, 0.2), 0);
  EXPECT_GT(std::abs(y[0]) + std::abs(y[1]), 1e-3);
}

TEST(HugoniotJet3, TheJacobianIsTheDifferenceQuotientOfTheValues) {
  RayLaw law;
  DVec3 ref = vec(0.2, 0.3, 0.4);
  HugoniotJet<3> jet(law, ref);
  // The two cross products of dF = a(U) U - a(U0) U0 and dG = U - U0 are
  // quadratic in U (a(U) U x U vanishes): no third derivatives, values of
  // order one near U.
  EXPECT_TRUE(quotients::jacobianAgrees(jet, vec(0.7, -0.1, 0.25)));
}

TEST(HugoniotJet3, SecondOrderWritesValueAndJacobianThenRefuses) {
  RayLaw law;
  DVec3 ref = vec(0.2, 0.3, 0.4);
  HugoniotJet<3> jet(law, ref);
  VecMat::FixedVector<double, 2> y(-1.0), y1;
  HugoniotJet<3>::Jacobian Dy, Dy1;
  HugoniotJet<3>::Hessians D2y;
  DVec3 const U = vec(0.7, -0.1, 0.25);
  jet.evaluate(y1, Dy1, D2y, U, 1);
  try {
    jet.evaluate(y, Dy, D2y, U, 2);
    FAIL() << "order 2 must refuse";
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "not implemented");
  }
  for (std::size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(y[r], y1[r]);
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(Dy(r, j), Dy1(r, j));
  }
}

TEST(HugoniotJet3, ResetReadsANewReferenceState) {
  RayLaw law;
  DVec3 ref = vec(0.2, 0.3, 0.4);
  HugoniotJet<3> jet(law, ref);
  GVHugoniotMapping<3> mapping(law, ref);
  ref = vec(0.1, 0.1, 0.5);
  jet.reset();
  mapping.reset();
  VecMat::FixedVector<double, 2> y;
  HugoniotJet<3>::Jacobian Dy;
  HugoniotJet<3>::Hessians D2y;
  jet.evaluate(y, Dy, D2y, 2.0 * ref, 0);
  EXPECT_NEAR(std::abs(y[0]) + std::abs(y[1]), 0.0, 1e-14);
}

// The cached form reads G and F from a node's values (state, G, F, then
// the Jacobians) and gives the jet's values at the node's state.
TEST(HugoniotJet3, TheCachedFormAgreesWithTheJetOnANodesValues) {
  RayLaw law;
  DVec3 ref = vec(0.2, 0.3, 0.4);
  HugoniotJet<3> jet(law, ref);
  GVHugoniotMapping<3> mapping(law, ref);
  for (DVec3 const& U : {vec(0.7, -0.1, 0.25), vec(0.4, 0.6, 0.8), vec(0.0, 0.0, 1.0)}) {
    DVec3 G, F;
    accumulationAndFlux(law, U, G, F);
    VecMat::FixedVector<double, 30> values(0.0);
    for (std::size_t i = 0; i < 3; ++i) {
      values[i] = U[i];
      values[3 + i] = G[i];
      values[6 + i] = F[i];
    }
    VecMat::FixedVector<double, 2> fromValues, fromJet;
    HugoniotJet<3>::Jacobian Dy;
    HugoniotJet<3>::Hessians D2y;
    mapping.evaluate(fromValues, values);
    jet.evaluate(fromJet, Dy, D2y, U, 0);
    EXPECT_DOUBLE_EQ(fromValues[0], fromJet[0]);
    EXPECT_DOUBLE_EQ(fromValues[1], fromJet[1]);
  }
}

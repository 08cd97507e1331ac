// Shock waves of the analytic law against its closed-form Hugoniot locus:
// the lines q = q0 (speed p + p0) and p = p0 (speed q + q0) through the
// reference state, in p = u, q = u + v.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "TestLaw.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/conslaw/ShockWave.h"

using VecMat::makeVector;
using Vec = VecMat::FixedVector<double, 2>;

namespace {

class ShockWaves : public testing::Test {
protected:
  ShockWaves() : grid_(Domain<2>(makeVector(-1.0, -1.0), makeVector(1.0, 1.0), Shape::Rectangular), {}, {}) {
    grid_.n_points() = VecMat::FixedVector<unsigned long, 2>(101ul);
    scales_.update();
  }

  // F(U1) - F(U0) = s (G(U1) - G(U0)).
  static double residual(ShockWave<2> const& w, ConsLaw<2> const& law) {
    Vec G0, F0, G1, F1;
    accumulationAndFlux(law, w.refState_, G0, F0);
    accumulationAndFlux(law, w.oppState_, G1, F1);
    return VecMat::norm((F1 - F0) - w.shockSpeed_ * (G1 - G0));
  }
  double residual(ShockWave<2> const& w) const { return residual(w, law_); }

  TestLaw law_;
  Grid<2> grid_;
  Scales<2> scales_{grid_};
  Vec const ref_ = makeVector(0.5, 0.5);  // p0 = 0.5, q0 = 1
};

}  // namespace

TEST_F(ShockWaves, WeakShocksOfEachFamily) {
  ShockWave<2> slow(law_, ref_, Family::Slow, Sense::Forward);
  EXPECT_TRUE(slow.isValid_);
  EXPECT_TRUE(slow.isWeak_);
  EXPECT_NEAR(slow.shockSpeed_, 1.0, 1e-14);
  EXPECT_EQ(slow.leftEvs_[0].real, 0.0);
  EXPECT_NEAR(slow.leftEvs_[1].real, 1.0, 1e-14);
  EXPECT_EQ(slow.viscSigns_, "0+0+");
  EXPECT_EQ(slow.viscSignsType_, ViscSignsType::Slow_RefState);

  ShockWave<2> fast(law_, ref_, Family::Fast, Sense::Forward);
  EXPECT_NEAR(fast.shockSpeed_, 2.0, 1e-14);
  EXPECT_EQ(fast.viscSigns_, "-0-0");
  EXPECT_EQ(fast.viscSignsType_, ViscSignsType::Fast_RefState);

  // A complex pair: 4 v^2 + 8 c v < 0.
  TestLaw complex(-1.0);
  ShockWave<2> none(complex, ref_, Family::Slow, Sense::Forward);
  EXPECT_FALSE(none.isValid_);
  EXPECT_EQ(none.viscSignsType_, ViscSignsType::Not_Set);
}

TEST_F(ShockWaves, ShockOfGivenSpeedFromAGuess) {
  // On q = q0 = 1 the speed is u + 0.5: speed 0.8 gives (0.3, 0.7).
  ShockWave<2> w(law_, scales_, ref_, 0.8, Sense::Forward, makeVector(0.35, 0.6));
  ASSERT_TRUE(w.isValid_);
  EXPECT_FALSE(w.isWeak_);
  EXPECT_NEAR(w.oppState_[0], 0.3, 1e-7);
  EXPECT_NEAR(w.oppState_[1], 0.7, 1e-7);
  EXPECT_NEAR(w.shockSpeed_, 0.8, 1e-7);
  EXPECT_LT(residual(w), 1e-7);
  // Left speeds (1, 2) - 0.8, right (0.6, 2) - 0.8: a Lax slow shock.
  EXPECT_NEAR(w.leftEvs_[0].real, 0.2, 1e-7);
  EXPECT_NEAR(w.rightEvs_[0].real, -0.2, 1e-7);
  EXPECT_EQ(w.viscSigns_, "++-+");
  EXPECT_EQ(w.viscSignsType_, ViscSignsType::Slow_Shock);

  // Backward: the reference state is the right state.
  ShockWave<2> b(law_, scales_, ref_, 0.8, Sense::Backward, makeVector(0.35, 0.6));
  EXPECT_EQ(b.viscSigns_, "-+++");
  std::ostringstream os;
  os << b;
  EXPECT_EQ(os.str().rfind("left state = 0.3 0.7, right state = 0.5 0.5, shock speed = 0.8, sense = Backward\n", 0),
            0u)
      << os.str();

  // A guess at the reference state gives the weak shock of the nearer family.
  ShockWave<2> weak(law_, scales_, ref_, 1.1, Sense::Forward, ref_);
  EXPECT_TRUE(weak.isValid_);
  EXPECT_TRUE(weak.isWeak_);
  EXPECT_NEAR(weak.shockSpeed_, 1.0, 1e-12);
}

TEST_F(ShockWaves, CompletedFromBothStates) {
  ShockWave<2> w;
  w.refState_ = ref_;
  w.oppState_ = makeVector(0.5, -0.2);  // on p = p0: speed q + q0 = 1.3
  w.set_from_ref_opp_sense(law_, scales_, Family::Slow);
  EXPECT_TRUE(w.isValid_);
  EXPECT_NEAR(w.shockSpeed_, 1.3, 1e-12);

  // A slightly wrong opposite state is moved onto the locus.
  w.oppState_ = makeVector(0.52, -0.2);
  w.set_from_ref_opp_sense(law_, scales_, Family::Slow);
  EXPECT_TRUE(w.isValid_);
  EXPECT_LT(residual(w), 1e-5);

  // Within the weak-shock tolerance on the line q = q0: a transitional
  // shock is no weak shock (it stays invalid), but its speed is the one of
  // its states, p + p0.
  double const dp = 4e-4;
  w.oppState_ = ref_ + makeVector(dp, -dp);
  w.set_from_ref_opp_sense(law_, scales_, Family::Transitional);
  EXPECT_FALSE(w.isValid_);
  // The speed comes from the two states in closed form, so both bounds are
  // rounding of quantities of size one over a jump of 4e-4.
  EXPECT_NEAR(w.shockSpeed_, 1.0 + dp, 1e-10);
  EXPECT_LT(residual(w), 1e-12);
  w.oppState_ = ref_ + makeVector(1e-5, 0.0);
  w.set_from_ref_opp_sense(law_, scales_, Family::Fast);
  EXPECT_TRUE(w.isValid_);
  EXPECT_TRUE(w.isWeak_);
  EXPECT_EQ(w.viscSigns_, "-0-0");
}

TEST_F(ShockWaves, SonicShocks) {
  // On the coupled law, where no closed form helps, a sonic shock is checked
  // by its defining properties: the Rankine-Hugoniot condition and the
  // shock speed equal to the family's characteristic speed at the state.
  TestLaw coupled(0.2, 0.3);
  auto speed = [&](Vec const& U, Family family) {
    std::array<Eigenvalue, 2> evs;
    jacobianEigenvalues(coupled, U, evs);
    return family == Family::Slow ? evs[0].real : evs[1].real;
  };

  ShockWave<2> atRef;
  atRef.set_sonicAtRef(coupled, scales_, ref_, Family::Slow, Sense::Forward, makeVector(0.1, -0.3));
  ASSERT_TRUE(atRef.isValid_);
  EXPECT_FALSE(atRef.isWeak_);
  EXPECT_GT(VecMat::norm(atRef.oppState_ - ref_), 0.5);
  EXPECT_NEAR(atRef.shockSpeed_, speed(ref_, Family::Slow), 1e-6);
  EXPECT_LT(residual(atRef, coupled), 1e-5);
  EXPECT_EQ(atRef.viscSigns_.substr(0, 2), "0+");

  ShockWave<2> atOpp;
  atOpp.set(coupled, scales_, ref_, Family::Fast, Sense::Forward, makeVector(0.2, 1.5), false);
  ASSERT_TRUE(atOpp.isValid_);
  EXPECT_GT(VecMat::norm(atOpp.oppState_ - ref_), 0.5);
  EXPECT_NEAR(atOpp.shockSpeed_, speed(atOpp.oppState_, Family::Fast), 1e-5);
  EXPECT_LT(residual(atOpp, coupled), 1e-5);
  EXPECT_EQ(atOpp.viscSigns_[3], '0');

  // The numbered forms choose the same builders.
  ShockWave<2> byNumber;
  byNumber.set(coupled, scales_, ref_, 3u, Sense::Forward, makeVector(0.2, 1.5));
  EXPECT_EQ(byNumber.oppState_, atOpp.oppState_);
  EXPECT_EQ(byNumber.viscSigns_, atOpp.viscSigns_);
  byNumber.set(coupled, scales_, ref_, 0u, Sense::Forward, makeVector(0.1, -0.3));
  EXPECT_EQ(byNumber.oppState_, atRef.oppState_);
  ShockWave<2> slowByNumber, slowByFamily;
  slowByNumber.set(coupled, scales_, ref_, 2u, Sense::Forward, makeVector(0.3, 0.4));
  slowByFamily.set(coupled, scales_, ref_, Family::Slow, Sense::Forward, makeVector(0.3, 0.4), false);
  EXPECT_EQ(slowByNumber.oppState_, slowByFamily.oppState_);
  EXPECT_EQ(slowByNumber.isValid_, slowByFamily.isValid_);

  // Complex speeds at the reference state: no sonic shock.
  TestLaw complex(-1.0);
  ShockWave<2> none;
  none.set_sonicAtRef(complex, scales_, ref_, Family::Slow, Sense::Forward, ref_);
  EXPECT_FALSE(none.isValid_);
}

// Newton's iteration stops at once where the Jacobian is singular (the 2x2
// solve leaves the step at zero) and calls that convergence: the builders
// must not take the guess for a shock.
TEST_F(ShockWaves, NewtonStopWithoutRootLeavesTheShockInvalid) {
  testing::internal::CaptureStderr();
  // DF - 0.8 I is singular at u = 0.4; (0.4, 0.1) is off the locus.
  ShockWave<2> probe;
  probe.refState_ = ref_;
  probe.shockSpeed_ = 0.8;
  EXPECT_TRUE(probe.iterateToOppState(law_, scales_, makeVector(0.4, 0.1)));
  EXPECT_FALSE(probe.satisfiesRankineHugoniot(law_, scales_, ref_, probe.oppState_, false));

  ShockWave<2> bySpeed(law_, scales_, ref_, 0.8, Sense::Forward, makeVector(0.4, 0.1));
  EXPECT_FALSE(bySpeed.isValid_);
  EXPECT_NE(bySpeed.viscSigns_, "????");  // the signs describe the last iterate

  // Sonic at the reference state (speed 1): singular at u = 0.5.
  ShockWave<2> sonicRef;
  sonicRef.set_sonicAtRef(law_, scales_, ref_, Family::Slow, Sense::Forward, makeVector(0.5, 0.2));
  EXPECT_FALSE(sonicRef.isValid_);

  // Sonic at the opposite state: the sonic jet is singular at v = 0.
  ShockWave<2> sonicOpp;
  sonicOpp.refState_ = ref_;
  EXPECT_TRUE(sonicOpp.iterateToSonicOppState(law_, scales_, Family::Slow, makeVector(0.3, 0.0)));
  sonicOpp.set(law_, scales_, ref_, Family::Slow, Sense::Forward, makeVector(0.3, 0.0), false);
  EXPECT_FALSE(sonicOpp.isValid_);
  testing::internal::GetCapturedStderr();
}

TEST_F(ShockWaves, FromClassifiedShockPoints) {
  ClassShockPoint<2> p;
  p.coords_ = makeVector(0.1, 0.2, 0.3, 0.4);
  p.shockSpeed_ = 0.7;
  p.spectrum_ = {Eigenvalue{0.5, 0}, Eigenvalue{1.0, 0}, Eigenvalue{-0.5, 0}, Eigenvalue{0.2, 0}};
  p.viscSignsType_ = ViscSignsType::Slow_Shock;
  ShockWave<2> w;
  w.set(law_, scales_, p, Sense::Backward);
  EXPECT_TRUE(w.isValid_);
  EXPECT_EQ(w.refState_, makeVector(0.3, 0.4));
  EXPECT_EQ(w.oppState_, makeVector(0.1, 0.2));
  EXPECT_EQ(w.viscSigns_, "++-+");
  EXPECT_EQ(w.shockSpeed_, 0.7);

  std::list<ClassShockPoint<2>> list{ClassShockPoint<2>(), p};
  w.set(law_, scales_, list.cbegin(), 0.6, Sense::Forward);
  EXPECT_EQ(w.refState_, makeVector(0.1, 0.2));
  w.set(law_, scales_, list.cbegin(), 0.5, Sense::Forward);
  EXPECT_EQ(w.refState_, makeVector(0.0, 0.0));
}

TEST_F(ShockWaves, TextJsonAndTrace) {
  ShockWave<2> const def;
  nlohmann::json j;
  to_json(j, def);
  EXPECT_EQ(j.size(), 10u);
  EXPECT_EQ(j["viscSignsType_"], "Not_Set");
  EXPECT_EQ(j["viscSigns_"], "????");
  EXPECT_EQ(j["sense_"], "Forward");
  EXPECT_EQ(j["isValid_"], false);
  EXPECT_EQ(j["leftEvs_"][1]["imag"], 0.0);
  EXPECT_EQ(j["refState_"], nlohmann::json(def.refState_));

  std::ostringstream os;
  os << def;
  std::string const unset(4, '?');
  EXPECT_EQ(os.str(), "left state = 0 0, right state = 0 0, shock speed = 0, sense = Forward\n"
                      "left eigenvalues = 0 0, right eigenvalues = 0 0, viscSigns = '" +
                          unset + "', viscSignsType = 'Not_Set'");

  Debug::add("ShockWave");
  testing::internal::CaptureStderr();
  ShockWave<2> w(law_, ref_, Family::Slow, Sense::Forward);
  std::string const trace = testing::internal::GetCapturedStderr();
  Debug::remove("ShockWave");
  EXPECT_EQ(trace.rfind("ShockWave<2>::set_from_ref_family_sense():\nleft state = 0.5 0.5", 0), 0u) << trace;
}

// Connection verifiers on decoupled laws (G = U, B = I): each component of
// the profile field is a scalar equation, and a shock has a profile
// exactly when each scalar jump meets Oleinik's chord condition.
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/ExtensionConnectionVerifier.h"
#include "orbits/LaxShockConnectionVerifier.h"

using namespace profiletest;

namespace {

// A complete shock from left to right with the given speed.
ShockWave<2> shock(ConsLaw<2> const& law, Scales<2> const& scales, V2 left, V2 right, double speed, Sense sense) {
  ShockWave<2> s;
  // The reference state is the left one for Forward and the right one for any other sense, so the
  // physical left and right states do not depend on the sense.
  s.sense_ = sense;
  s.refState_ = sense == Sense::Forward ? left : right;
  s.oppState_ = sense == Sense::Forward ? right : left;
  s.shockSpeed_ = speed;
  // Signs are computed after states and speed are in place, since they describe those values.
  s.setSigns(law, scales);
  // Set by hand, because make() turns down a shock that is not marked valid.
  s.isValid_ = true;
  return s;
}

struct Verify {
  Verify(ConsLaw<2> const& law, double lo, double hi) : setup(law, lo, hi, 60) {}
  ProfileSetup setup;
  CurveAttributes attributes;
  bool stepwise = false;
  Family family = Family::Slow;
  // The verifiers keep reading this object: tests change it after construction and call make()
  // again, and the new values count. It therefore has to outlive them.
  ShockWave<2> bound;
};

}  // namespace

// The Lax shocks of the Burgers-type law: answers that do not depend on
// the sense the caller gave.
struct LaxCase {
  // Doubles as the suffix of the test name, so it must be unique and consist of letters, digits
  // and underscores.
  char const* name;
  V2 left, right;
  double speed;
  char const* signs;
  bool connected;
};
// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LaxCase.
void PrintTo(LaxCase const& c, std::ostream* os) { *os << c.name; }

// Each sign is that of a characteristic speed minus the shock speed, left state first and slow
// family before fast. For one_shock the slow speed is u and the shock speed (1 + 0) / 2 = 0.5: 1 -
// 0.5 gives + on the left, 0 - 0.5 gives - on the right, and the fast speeds lie above, hence
// "++-+". For expansive, 1 - 1.5 is negative and 2 - 1.5 positive, hence "-+++".
LaxCase const laxCases[] = {
    {"one_shock", v2(1, 0), v2(0, 0), 0.5, "++-+", true},
    {"two_shock", v2(0, 1), v2(0, 0), 20.5, "-+--", true},
    {"expansive", v2(1, 0), v2(2, 0), 1.5, "-+++", false},
};

class LaxShocks : public testing::TestWithParam<LaxCase> {};

TEST_P(LaxShocks, ConnectedWhateverTheSense) {
  LaxCase const& c = GetParam();
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  // Backward stores the right state as reference, but the shock is the same, so neither the signs
  // nor the answer may change.
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    v.bound = shock(law, v.setup.scales, c.left, c.right, c.speed, sense);
    // Fatal, because the verifier chooses its manifold by these signs; with others the answer
    // would say nothing about this row.
    ASSERT_EQ(v.bound.viscSigns_, c.signs);
    LaxShockConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                           v.setup.config, v.attributes, v.bound, v.stepwise);
    // Run under capture, since an unrecognised sign string shows itself as a warning on stderr and
    // not as a return value of make().
    std::string const err = captureStderr([&] { verifier.make(); });
    EXPECT_EQ(verifier.isConnected(), c.connected) << c.name << " sense " << static_cast<int>(sense);
    // The expansive shock is turned down by its signs: defineManifold() does not know "-+++", so
    // the shock ends as not connected.
    if (!c.connected) {
      EXPECT_NE(err.find("WARNING: LaxShockConnectionVerifier<2>::defineManifold(): unrecognized viscosity signs: "
                         "-+++\n"),
                std::string::npos)
          << err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Burgers, LaxShocks, testing::ValuesIn(laxCases),
                         [](testing::TestParamInfo<LaxCase> const& info) { return std::string(info.param.name); });

// The sonic shocks of cubic fluxes connect in the first pass.
TEST(ExtensionConnectionVerifier, SonicShocksOfCubicFluxesConnectInTheFirstPass) {
  // With flux u^3 the chord from -2 to 1 has slope (1 + 8) / 3 = 3, and the characteristic speed
  // 3u^2 is 12 on the left and 3 on the right. The right state moves with the shock, hence the 0
  // in "++0+". With -u^3 and the states exchanged everything changes sign and the left state is
  // the sonic one.
  struct Case {
    First first;
    V2 left, right;
    double speed;
    char const* signs;
  } const cases[] = {
      {First::Cubic, v2(-2, 0), v2(1, 0), 3.0, "++0+"},
      {First::MinusCubic, v2(1, 0), v2(-2, 0), -3.0, "0+-+"},
  };
  for (Case const& c : cases) {
    DecoupledLaw law(c.first);
    Verify v(law, -2.5, 1.5);
    v.bound = shock(law, v.setup.scales, c.left, c.right, c.speed, Sense::Forward);
    ASSERT_EQ(v.bound.viscSigns_, c.signs);
    ExtensionConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                            v.setup.config, v.attributes, v.bound, v.family, v.stepwise);
    verifier.make();
    EXPECT_TRUE(verifier.isConnected()) << c.signs;
    // Tells a connection found at once from one found only after the states were exchanged.
    EXPECT_FALSE(verifier.secondPassRan()) << c.signs;
  }
}

// The dispatch of the Lax verifier: start side, eigen-direction and the
// sense it leaves, for either sense given; the states stay where they are.
TEST(LaxShockConnectionVerifier, DispatchOnEverySignString) {
  // Three groups: ten strings start from the right state along eigenvector 0 and end Forward, nine
  // start from the left along eigenvector 1 and end Backward, and four are refused. The values of
  // a refused row beyond its flag are placeholders that no check reads.
  struct Row {
    char const* signs;
    bool recognised, startFromLeft;
    unsigned long evIndex;
    Sense sense;
  } const rows[] = {
      {"++-+", true, false, 0, Sense::Forward},  {"0+-+", true, false, 0, Sense::Forward},
      {"++0+", true, false, 0, Sense::Forward},  {"++-0", true, false, 0, Sense::Forward},
      {"-+-+", true, false, 0, Sense::Forward},  {"-0-+", true, false, 0, Sense::Forward},
      {"+.-+", true, false, 0, Sense::Forward},  {"0.-+", true, false, 0, Sense::Forward},
      {"+.0+", true, false, 0, Sense::Forward},  {"+.-0", true, false, 0, Sense::Forward},
      {"-+--", true, true, 1, Sense::Backward},  {"-+-0", true, true, 1, Sense::Backward},
      {"-0--", true, true, 1, Sense::Backward},  {"0+--", true, true, 1, Sense::Backward},
      {"-+0+", true, true, 1, Sense::Backward},  {"-+-.", true, true, 1, Sense::Backward},
      {"-+0.", true, true, 1, Sense::Backward},  {"-0-.", true, true, 1, Sense::Backward},
      {"0+-.", true, true, 1, Sense::Backward},  {"++--", false, false, 0, Sense::Forward},
      {"0+0+", false, false, 0, Sense::Forward}, {"-0-0", false, false, 0, Sense::Forward},
      {"-+++", false, false, 0, Sense::Forward},
  };
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  // Takes the default-built bound, which plays no part here: make() is not called and
  // defineManifold() gets its own shock.
  LaxShockConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                         v.setup.config, v.attributes, v.bound, v.stepwise);
  V2 const L = v2(1, 0), R = v2(0, 0);
  for (Row const& r : rows)
    for (Sense given : {Sense::Forward, Sense::Backward, Sense::Both}) {
      ShockWave<2> s;
      s.sense_ = given;
      // Stored to suit the given sense, so that L is the left and R the right state for both
      // Forward and Backward.
      s.refState_ = given == Sense::Backward ? R : L;
      s.oppState_ = given == Sense::Backward ? L : R;
      s.viscSigns_ = r.signs;
      bool fromLeft = false;
      unsigned long ev = 0;
      // Starts as Forward, so the Bidirectional expected below must have been written by the call.
      ManifoldDirection dir = ManifoldDirection::Forward;
      bool ok = false;
      // The results come back through the arguments: the call may change the sense of s and fills
      // in start side, eigenvector index and direction.
      std::string const err = captureStderr([&] { ok = verifier.defineManifold(s, fromLeft, ev, dir); });
      EXPECT_EQ(ok, r.recognised) << r.signs;
      // Choosing a manifold is not yet an answer; without make() the verifier stays unconnected.
      EXPECT_FALSE(verifier.isConnected()) << r.signs;
      if (!r.recognised) {
        EXPECT_NE(err.find(std::string("WARNING: LaxShockConnectionVerifier<2>::defineManifold(): unrecognized "
                                       "viscosity signs: ") +
                           r.signs + "\n"),
                  std::string::npos)
            << err;
        // A refused row has no defined start side, index or sense to compare.
        continue;
      }
      EXPECT_EQ(fromLeft, r.startFromLeft) << r.signs;
      EXPECT_EQ(ev, r.evIndex) << r.signs;
      EXPECT_EQ(dir, ManifoldDirection::Bidirectional);
      // Both and any other sense end as Forward.
      Sense const expected = given == Sense::Both ? Sense::Forward : r.sense;
      EXPECT_EQ(s.sense_, expected) << r.signs;
      // Left and right are compared only for the two senses that define them. When the sense
      // flips, reference and opposite state have to change places as well, or leftState() would
      // return R.
      if (given != Sense::Both) {
        // Tolerance 0.0: the states may be exchanged between the two slots but not altered.
        EXPECT_TRUE(near(s.leftState(), L, 0.0)) << r.signs;
        EXPECT_TRUE(near(s.rightState(), R, 0.0)) << r.signs;
      }
    }
}

// The first pass of the extension verifier, row by row.
TEST(ExtensionConnectionVerifier, DispatchOnEverySignString) {
  // The accepted strings all contain a 0, while "++-+", which the Lax verifier takes, is refused.
  // Shared strings can differ in their outcome: "0+--" starts from the left along eigenvector 1
  // for Lax but from the right with index 2 here, and "++0+" keeps side and index but ends
  // Backward instead of Forward.
  struct Row {
    char const* signs;
    bool recognised, startFromLeft;
    unsigned long evIndex;
    Sense sense;
  } const rows[] = {
      {"0+-+", true, false, 0, Sense::Forward},  {"0.-+", true, false, 0, Sense::Forward},
      {"0+0+", true, false, 0, Sense::Forward},  {"++0+", true, false, 0, Sense::Backward},
      {"+.0+", true, false, 0, Sense::Backward}, {"-+-0", true, true, 1, Sense::Backward},
      {"-+0.", true, true, 1, Sense::Backward},  {"-0-0", true, true, 1, Sense::Backward},
      {"-0--", true, true, 1, Sense::Backward},  {"-0-.", true, true, 1, Sense::Backward},
      {"0+--", true, false, 2, Sense::Backward}, {"0.--", true, false, 2, Sense::Backward},
      {"0+-.", true, false, 2, Sense::Backward}, {"0.-.", true, false, 2, Sense::Backward},
      {"++-0", true, true, 2, Sense::Forward},   {"+.-0", true, true, 2, Sense::Forward},
      {"++0.", true, true, 2, Sense::Forward},   {"+.0.", true, true, 2, Sense::Forward},
      {"++-+", false, false, 0, Sense::Forward}, {"++--", false, false, 0, Sense::Forward},
  };
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  ExtensionConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                          v.setup.config, v.attributes, v.bound, v.family, v.stepwise);
  V2 const L = v2(1, 0), R = v2(0, 0);
  for (Row const& r : rows) {
    ShockWave<2> s;
    // The left state goes in as reference and sense_ keeps its default; the call has to set the
    // sense of the row and still leave L on the left.
    s.refState_ = L;
    s.oppState_ = R;
    s.viscSigns_ = r.signs;
    // The same type for every row, whether it fits the signs or not. A mismatch only prints a
    // warning, so it does not affect the returned flag, and the output of accepted rows is not
    // compared.
    s.viscSignsType_ = ViscSignsType::Slow_Left_Sonic;
    bool fromLeft = false;
    unsigned long ev = 0;
    ManifoldDirection dir = ManifoldDirection::Forward;
    bool ok = false;
    std::string const err = captureStderr([&] { ok = verifier.defineManifold(s, fromLeft, ev, dir); });
    EXPECT_EQ(ok, r.recognised) << r.signs;
    if (!r.recognised) {
      EXPECT_NE(err.find(std::string("WARNING: ExtensionConnectionVerifier<2>::defineManifold(): viscosity signs ") +
                         r.signs + " are unrecognized for an extension\n"),
                std::string::npos)
          << err;
      continue;
    }
    EXPECT_EQ(fromLeft, r.startFromLeft) << r.signs;
    EXPECT_EQ(ev, r.evIndex) << r.signs;
    EXPECT_EQ(s.sense_, r.sense) << r.signs;
    EXPECT_TRUE(near(s.leftState(), L, 0.0)) << r.signs;
  }
}

// The family and type checks only warn, word for word.
TEST(ExtensionConnectionVerifier, IncompatibleFamilyAndTypeWarn) {
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  // Set before the verifier is built. The signs "0+-+" have their zero at index 0, a slow
  // position, while the fast positions 1 and 3 are both +, so Fast contradicts the signs as well
  // as the type.
  v.family = Family::Fast;
  ExtensionConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                          v.setup.config, v.attributes, v.bound, v.family, v.stepwise);
  ShockWave<2> s;
  s.refState_ = v2(1, 0);
  s.oppState_ = v2(0, 0);
  s.viscSigns_ = "0+-+";
  s.viscSignsType_ = ViscSignsType::Slow_Left_Sonic;
  bool fromLeft = false;
  unsigned long ev = 0;
  ManifoldDirection dir = ManifoldDirection::Forward;
  bool ok = false;
  std::string const err = captureStderr([&] { ok = verifier.defineManifold(s, fromLeft, ev, dir); });
  // Despite both warnings the signs are recognised and a manifold is chosen.
  EXPECT_TRUE(ok);
  // Matched to the letter, with its line breaks and the joined "0and", so any rewording of the
  // message has to be made here too.
  EXPECT_NE(err.find("WARNING: ExtensionConnectionVerifier<2>::defineManifold():\nincompatibility between family = "
                     "Fast and viscSigns = 0+-+\nviscSigns[1] != 0and viscSigns[3] != 0\n"),
            std::string::npos)
      << err;
  // The pattern stops at "s: ", which leaves the text after it open.
  EXPECT_NE(err.find("WARNING: ExtensionConnectionVerifier<2>::defineManifold(): incompatibility between family = "
                     "Fast and viscSignsType = Slow_Left_Sonic_0+-+\ns: "),
            std::string::npos)
      << err;
}

// Weak shocks: coinciding states count as connected without integration,
// within 20 times the weak-shock tolerances for the Lax verifier and within
// the tolerances themselves for the extension verifier.
TEST(ConnectionVerifier, WeakShockRuleAtItsTolerance) {
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  double const tol = v.setup.scales.weakShockAbstol_;
  // Each limit is approached from both sides: 19.5 and 20.5 around the factor 20, 0.95 and 1.05
  // around 1. The distance of a few percent keeps rounding in 0.1 + gap from deciding the case.
  struct Case {
    bool lax;
    double gap;
    bool connectedAtOnce;
  } const cases[] = {{true, 19.5 * tol, true}, {true, 20.5 * tol, false}, {false, 0.95 * tol, true},
                     {false, 1.05 * tol, false}};
  for (Case const& c : cases) {
    v.bound = ShockWave<2>();
    v.bound.refState_ = v2(0.1, 0.1);
    v.bound.oppState_ = v2(0.1 + c.gap, 0.1);
    // Chosen because the Lax verifier refuses "0+0+" and the extension verifier accepts it. A
    // connected Lax result can therefore only come from the weak-shock rule, which has to be
    // applied before the signs are looked at.
    v.bound.viscSigns_ = "0+0+";
    v.bound.viscSignsType_ = ViscSignsType::Slow_RefState;
    // Needed because an invalid shock ends make() early, before any of the outcomes tested here.
    v.bound.isValid_ = true;
    // Held through the base class so that both kinds go through the same make() and the same
    // checks.
    std::unique_ptr<ConnectionVerifier<2>> verifier;
    if (c.lax)
      verifier = std::make_unique<LaxShockConnectionVerifier<2>>(v.setup.registry.factory, law, v.setup.scales,
                                                                 v.setup.boundary, v.setup.config, v.attributes,
                                                                 v.bound, v.stepwise);
    else
      verifier = std::make_unique<ExtensionConnectionVerifier<2>>(v.setup.registry.factory, law, v.setup.scales,
                                                                  v.setup.boundary, v.setup.config, v.attributes,
                                                                  v.bound, v.family, v.stepwise);
    std::string const err = captureStderr([&] { verifier->make(); });
    if (c.connectedAtOnce) {
      EXPECT_TRUE(verifier->isConnected()) << c.lax << " " << c.gap;
      // An empty orbit list shows that the answer came without integration.
      EXPECT_TRUE(verifier->manifold().orbitList().empty());
    } else if (c.lax) {
      EXPECT_FALSE(verifier->isConnected()) << c.gap;
      // Past the limit the dispatch is reached, and its warning proves that the weak-shock rule
      // did not apply.
      EXPECT_NE(err.find("unrecognized viscosity signs: 0+0+"), std::string::npos) << err;
    } else {
      // Recognised and integrated.
      EXPECT_TRUE(err.find("unrecognized") == std::string::npos) << err;
    }
  }
}

// A failing first pass is followed by a second one with the other state as
// reference; an invalid shock integrates nothing.
TEST(ExtensionConnectionVerifier, SecondPassOnlyAfterAFailingFirstPass) {
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  // The states differ in v only; the slow direction runs along u.
  v.bound = shock(law, v.setup.scales, v2(0, 0), v2(0, 1), 20.5, Sense::Forward);
  // Replaces the signs computed by shock(). "0+-+" sends the first pass along the slow
  // eigenvector, which changes u only, so it cannot arrive at a state that differs in v.
  v.bound.viscSigns_ = "0+-+";
  v.bound.viscSignsType_ = ViscSignsType::Slow_Left_Sonic;
  ExtensionConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                          v.setup.config, v.attributes, v.bound, v.family, v.stepwise);
  verifier.make();
  EXPECT_FALSE(verifier.isConnected());
  EXPECT_TRUE(verifier.secondPassRan());
  // The second pass had the right state as reference.
  EXPECT_TRUE(near(verifier.workingShock().refState_, v2(0, 1), 0.0));

  // The verifier is not rebuilt; it sees the change because it reads bound when make() is called.
  v.bound.isValid_ = false;
  std::string const err = captureStderr([&] { verifier.make(); });
  EXPECT_FALSE(verifier.isConnected());
  // Both flags belong to the latest make(): the second pass of the previous call must not show
  // through.
  EXPECT_FALSE(verifier.secondPassRan());
  EXPECT_EQ(err.rfind("WARNING: ExtensionConnectionVerifier::make(): shock wave is invalid\n", 0), 0u) << err;
}

// One verifier for shock after shock gives the answers of fresh verifiers:
// the branches stop at the equilibria of the current shock only.
TEST(LaxShockConnectionVerifier, ALongLivedVerifierAnswersLikeFreshOnes) {
  DecoupledLaw law(First::Burgers);
  Verify v(law, -1.0, 2.5);
  // Built once, before any shock is assigned, and used for all three.
  LaxShockConnectionVerifier<2> longLived(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                          v.setup.config, v.attributes, v.bound, v.stepwise);
  // Same speed, other states: the old equilibria u = 0 and u = 1 lie on the
  // way of the new branch from -0.5 to 1.5.
  struct Shock {
    // Speeds are the mean of the two u values: (1.5 - 0.5) / 2 = 0.5 and (2 - 0.8) / 2 = 0.6. An
    // equilibrium kept from the first shock would stop the second branch at u = 0 or 1, short of
    // its end.
    V2 left, right;
    double speed;
  } const shocks[] = {{v2(1, 0), v2(0, 0), 0.5}, {v2(1.5, 0), v2(-0.5, 0), 0.5}, {v2(2, 0), v2(-0.8, 0), 0.6}};
  for (Shock const& s : shocks) {
    v.bound = shock(law, v.setup.scales, s.left, s.right, s.speed, Sense::Forward);
    longLived.make();
    // The fresh verifier gets its own copy, independent of the object that longLived reads.
    ShockWave<2> const copy = v.bound;
    LaxShockConnectionVerifier<2> fresh(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                        v.setup.config, v.attributes, copy, v.stepwise);
    fresh.make();
    // Required as well as the equality below, which two wrong refusals would also satisfy.
    EXPECT_TRUE(fresh.isConnected()) << s.left;
    EXPECT_EQ(longLived.isConnected(), fresh.isConnected()) << s.left;
  }
}

// One verifier per point of a branch of 1-shocks from (1, 0), on worker
// threads at once: the serial answers.
TEST(LaxShockConnectionVerifier, OnePerPointOnThreadsGivesTheSerialAnswers) {
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  std::vector<ShockWave<2>> shocks;
  for (int i = 0; i < 16; ++i) {
    // uR runs from -0.4 to 1.4. Index 11 gives 0.92 and index 12 gives 1.04, so the first twelve
    // shocks are compressive and the last four expansive.
    double const uR = -0.4 + 0.12 * i;  // beyond u = 1 the shocks are expansive
    shocks.push_back(shock(law, v.setup.scales, v2(1, 0), v2(uR, 0), 0.5 * (1 + uR), Sense::Forward));
  }
  // Each call builds its own verifier; law, setup and attributes are shared by all threads and
  // must not be changed while these run.
  auto answer = [&](ShockWave<2> const& s) {
    LaxShockConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                           v.setup.config, v.attributes, s, v.stepwise);
    verifier.make();
    return verifier.isConnected();
  };
  // char and not bool, because vector<bool> packs its elements into shared words and neighbouring
  // writes from different threads would race. The initial 2 is no possible answer, so a slot left
  // unwritten fails the comparison.
  std::vector<char> serial, parallel(shocks.size(), 2);
  // One capture around serial and parallel part together, since the expansive shocks print
  // warnings from the worker threads as well.
  captureStderr([&] {
    for (auto const& s : shocks) serial.push_back(answer(s));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < 4; ++t)
      workers.emplace_back([&, t] {
        // Thread t takes t, t + 4, t + 8 and so on, thread 1 for example 1, 5, 9 and 13. No slot
        // is written twice, so no lock is needed.
        for (std::size_t i = t; i < shocks.size(); i += 4) parallel[i] = answer(shocks[i]);
      });
    // All workers have to end before the capture does and before parallel is read.
    for (auto& w : workers) w.join();
  });
  EXPECT_EQ(parallel, serial);
  // Agreement alone could hide a common error, so the serial answers are also held against the
  // compressive condition uR < 1.
  for (std::size_t i = 0; i < shocks.size(); ++i)
    EXPECT_EQ(serial[i] != 0, shocks[i].oppState_[0] < 1.0) << shocks[i].oppState_;
}

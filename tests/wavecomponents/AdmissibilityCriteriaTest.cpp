// The viscous-profile admissibility criteria of wave curves. On the
// decoupled Burgers law (G = U, F = (u^2/2, v^2/2), B = I) a shock of the
// Hugoniot line of U0 has a viscous profile exactly when it satisfies Lax's
// inequalities, so the shock criterion must answer as they do for both
// families and senses; the composite criterion on a cubic flux answers as
// Oleinik's chord condition for sonic shocks. Also: the quick answers that
// integrate nothing, the boundary point of a change of admissibility, the
// enabling bit, and which components lie on the local branch.
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "helia/Debug.h"
#include "ProfileFixtures.h"
#include "riemann/wavecurve/CompositeViscousProfileCriterion.h"
#include "riemann/wavecurve/RarefactionComponent.h"
#include "riemann/wavecurve/RefStateComponent.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "riemann/wavecurve/ShockViscousProfileCriterion.h"

using namespace profiletest;

namespace {

using A = WaveCurveComponentAdmissibility;

// Switches a debug channel on while it lives.
class Channel {
public:
  explicit Channel(std::string name) : name_(std::move(name)) { Debug::add(name_); }
  ~Channel() { Debug::remove(name_); }
  Channel(Channel const&) = delete;
  Channel& operator=(Channel const&) = delete;

private:
  std::string name_;
};

// The shock criterion over the decoupled Burgers law on [-1, 2]^2 with its
// own reference state, family and sense.
struct ShockCriterionSetup {
  ProfileLaw law;
  ProfileSetup setup{law, -1.0, 2.0, 60};
  CurveAttributes attributes;
  AdmissCriteriaEnabled flags{std::string("01")};
  V2 refState = v2(0.2, 0.6);
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ShockViscousProfileCriterion<2> criterion{setup.registry.factory, law, setup.scales, setup.boundary,
                                            setup.config, attributes, refState, family, sense,
                                            {flags, AdmissCriteriaEnabled::ViscousProfile}};
};

ClassPoint<2> point(V2 const& U, double speed, ViscSignsType type) {
  ClassPoint<2> p(U, speed);
  p.viscSignsType_ = type;
  return p;
}

}  // namespace

TEST(ShockViscousProfileCriterion, AdmitsExactlyTheLaxShocksOfBothFamiliesAndSenses) {
  // With U0 = (0.2, 0.6) the slow speed is u, the fast one v. The slow line
  // v = 0.6 has speed (u + 0.2)/2: a Lax 1-shock from left to right needs
  // u_left > u_right. The fast line u = 0.2 has speed (v + 0.6)/2 and needs
  // v_left > v_right. The reference state is the left state for Forward.
  ShockCriterionSetup s;
  struct Case {
    Family family;
    double other;  // u on the slow line, v on the fast line
  };
  std::vector<Case> const cases{{Family::Slow, -0.4}, {Family::Slow, 0.05}, {Family::Slow, 0.35},
                                {Family::Slow, 0.5},  {Family::Fast, 0.3},  {Family::Fast, 0.45},
                                {Family::Fast, 0.8},  {Family::Fast, 1.2}};
  int admitted = 0, rejected = 0;
  for (Sense sense : {Sense::Forward, Sense::Backward})
    for (Case const& c : cases) {
      s.family = c.family;
      s.sense = sense;
      bool const slow = c.family == Family::Slow;
      V2 const U = slow ? v2(c.other, 0.6) : v2(0.2, c.other);
      double const ref = slow ? 0.2 : 0.6;
      double const speed = 0.5 * (c.other + ref);
      double const left = sense == Sense::Forward ? ref : c.other;
      double const right = sense == Sense::Forward ? c.other : ref;
      // Lax: the family's speed falls across the shock through the shock
      // speed; the other family's speeds stay on their side of it.
      bool const lax = left > speed && speed > right && (slow ? speed < 0.6 : speed > 0.2);
      ViscSignsType const type = lax ? (slow ? ViscSignsType::Slow_Shock : ViscSignsType::Fast_Shock)
                                     : ViscSignsType::Transitional;
      A answer = A::Undetermined;
      captureStderr([&] { answer = s.criterion.isAdmissible(point(U, speed, type)); });
      EXPECT_EQ(answer, lax ? A::Admissible : A::Inadmissible)
          << (slow ? "slow " : "fast ") << c.other << (sense == Sense::Forward ? " Forward" : " Backward");
      (lax ? admitted : rejected) += 1;
    }
  EXPECT_GT(admitted, 4);
  EXPECT_GT(rejected, 4);
}

TEST(ShockViscousProfileCriterion, TestsOnSeveralThreadsAtOnceAnswerAsOnOne) {
  // The segments test the points of a line in parallel: the criterion is
  // only read, and every test integrates with its own verifier.
  ShockCriterionSetup s;
  std::vector<ClassPoint<2>> points;
  for (int i = 0; i < 12; ++i) {
    double const u = -0.5 + 0.1 * i;
    points.push_back(point(v2(u, 0.6), 0.5 * (u + 0.2), ViscSignsType::Transitional));
  }
  std::vector<A> serial(points.size()), parallel(points.size());
  captureStderr([&] {
    for (std::size_t i = 0; i < points.size(); ++i) serial[i] = s.criterion.isAdmissible(points[i]);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        for (std::size_t i = t; i < points.size(); i += 4) parallel[i] = s.criterion.isAdmissible(points[i]);
      });
    for (std::thread& t : threads) t.join();
  });
  EXPECT_EQ(parallel, serial);
  // Lax: u < 0.2 on the right of the reference state (u = 0.2 itself is
  // the reference state, a weak shock that the verifier connects).
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(serial[i], points[i].coords()[0] < 0.2 + 1e-9 ? A::Admissible : A::Inadmissible) << i;
}

TEST(ShockViscousProfileCriterion, ReferenceStateTypesAndWeakShocksAreAdmittedWithoutAVerifier) {
  ShockCriterionSetup s;
  Channel channel("AdmissibleWaveCurve");
  // Quick answers: the reference-state types anywhere, the shock types at
  // the reference state (within the weak-shock tolerance).
  for (ClassPoint<2> const& p : {point(v2(1.5, -0.5), 0.0, ViscSignsType::Slow_RefState),
                                 point(v2(1.5, -0.5), 0.0, ViscSignsType::Fast_RefState),
                                 point(v2(0.2, 0.6), 0.2, ViscSignsType::Slow_Shock),
                                 point(v2(0.2 + 1e-5, 0.6), 0.2, ViscSignsType::Fast_Shock)}) {
    A answer = A::Undetermined;
    std::string const err = captureStderr([&] { answer = s.criterion.isAdmissible(p); });
    EXPECT_EQ(answer, A::Admissible) << p;
    EXPECT_EQ(err, "") << p;
  }
  // Any other point goes to the verifier, traced first.
  std::string const err =
      captureStderr([&] { s.criterion.isAdmissible(point(v2(0.1, 0.6), 0.15, ViscSignsType::Slow_Shock)); });
  EXPECT_EQ(err.rfind("ShockViscousProfileCriterion::isAdmissible(): refState_ = 0.2 0.6\n", 0), 0u) << err;
}

TEST(CompositeViscousProfileCriterion, AdmitsTheSonicShockThatMeetsTheChordConditionAndInflectionPoints) {
  // For f = u^3 the shock from -2 to 1 has speed 3 = f'(1), sonic on the
  // right, and the chord from -2 to 1 stays below the graph: a profile. The
  // shock from 1 to -2 (same speed, sonic on the left) violates Oleinik's
  // condition at u = 0, where (f(0) - f(1)) / (0 - 1) = 1 < 3.
  DecoupledLaw law(First::Cubic);
  ProfileSetup setup(law, -2.5, 1.5, 60);
  CurveAttributes attributes;
  AdmissCriteriaEnabled flags;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CompositeViscousProfileCriterion<2> criterion(setup.registry.factory, law, setup.scales, setup.boundary,
                                                setup.config, attributes, family, sense,
                                                {flags, AdmissCriteriaEnabled::ViscousProfile});
  auto sonic = [](double uL, double uR, ViscSignsType type) {
    ClassShockPoint<2> q;
    q.coords_ = VecMat::makeVector(uL, 0.0, uR, 0.0);
    q.shockSpeed_ = 3.0;
    q.spectrum_[0] = Eigenvalue{3 * uL * uL - 3.0, 0};
    q.spectrum_[1] = Eigenvalue{20 - 3.0, 0};
    q.spectrum_[2] = Eigenvalue{3 * uR * uR - 3.0, 0};
    q.spectrum_[3] = Eigenvalue{20 - 3.0, 0};
    q.viscSignsType_ = type;
    return q;
  };
  A admissible = A::Undetermined, inadmissible = A::Undetermined;
  captureStderr([&] {
    admissible = criterion.isAdmissible(sonic(-2, 1, ViscSignsType::Slow_Right_Sonic));
    inadmissible = criterion.isAdmissible(sonic(1, -2, ViscSignsType::Signs_0PPP));
  });
  EXPECT_EQ(admissible, A::Admissible);
  EXPECT_EQ(inadmissible, A::Inadmissible);
  // An inflection point ends a composite in a rarefaction: admitted as it is.
  for (ViscSignsType type : {ViscSignsType::Slow_Inflection, ViscSignsType::Fast_Inflection})
    EXPECT_EQ(criterion.isAdmissible(sonic(1, -2, type)), A::Admissible);
  EXPECT_EQ(criterion.name(), "Composite Viscous Profile Criterion");
}

TEST(PointwiseAdmissibilityCriterion, TheBoundaryIsTheMidpointOfTypeAdmissibilityBoundary) {
  ShockCriterionSetup s;
  ClassPoint<2> a = point(v2(0, 1), 1.0, ViscSignsType::Slow_Shock);
  ClassPoint<2> b = point(v2(2, 3), 3.0, ViscSignsType::Transitional);
  for (std::size_t i = 0; i < 4; ++i) {
    a.spectrum_[i] = Eigenvalue{double(i), 1.0};
    b.spectrum_[i] = Eigenvalue{double(i) + 2, -1.0};
  }
  ClassPoint<2> const m = s.criterion.bound(a, b);
  EXPECT_EQ(m.coords(), v2(1, 2));
  EXPECT_EQ(m.shockSpeed(), 2.0);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m.spectrum()[i].real, double(i) + 1);
    EXPECT_EQ(m.spectrum()[i].imag, 0.0);
  }
  EXPECT_EQ(m.viscSignsType(), ViscSignsType::AdmissibilityBoundary);
  EXPECT_EQ(m.signs(), ClassPoint<2>().signs());
  EXPECT_EQ(s.criterion.endType(a, b), WaveCurveEndType::AdmissibilityBoundary);

  // The same for shocks of an extension: both states and all eight speeds.
  ClassShockPoint<2> p, q;
  p.coords_ = VecMat::makeVector(0.0, 0.0, 1.0, 1.0);
  q.coords_ = VecMat::makeVector(2.0, 4.0, 3.0, 5.0);
  p.shockSpeed_ = 1;
  q.shockSpeed_ = 3;
  for (std::size_t i = 0; i < 8; ++i) q.spectrum_[i] = Eigenvalue{2.0 * double(i), 4.0};
  p.viscSignsType_ = ViscSignsType::Slow_Left_Sonic;
  ClassShockPoint<2> const r = PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>::midpoint(p, q);
  EXPECT_EQ(r.coords_, VecMat::makeVector(1.0, 2.0, 2.0, 3.0));
  EXPECT_EQ(r.shockSpeed_, 2.0);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(r.spectrum_[i].real, double(i));
    EXPECT_EQ(r.spectrum_[i].imag, 2.0);
  }
  EXPECT_EQ(r.viscSignsType_, ViscSignsType::AdmissibilityBoundary);
  EXPECT_EQ(r.signs_, ClassShockPoint<2>().signs_);
}

TEST(WaveCurveAdmissibilityCriterion, TheEnablingBitIsReadAtEveryUseAndPostProcessingKeepsTheComponent) {
  ShockCriterionSetup s;
  EXPECT_EQ(s.criterion.name(), "Shock Viscous Profile Criterion");
  EXPECT_TRUE(s.criterion.enabled());
  s.flags = AdmissCriteriaEnabled(std::string("10"));
  EXPECT_FALSE(s.criterion.enabled());
  s.flags.set(AdmissCriteriaEnabled::ViscousProfile);
  EXPECT_TRUE(s.criterion.enabled());
  auto const component = std::make_shared<RefStateComponent<2>>(Family::Slow, Sense::Forward);
  auto const list = s.criterion.applyPostProcessAdmissibilityCriterion(component);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front(), component);
}

TEST(IsOnLocalBranch, FollowsThePredecessorsToTheStartOfTheChain) {
  using Ptr = WaveCurveComponent<2>::Ptr;
  auto const ref = std::make_shared<RefStateComponent<2>>(Family::Slow, Sense::Forward);
  ref->setStartType(WaveCurveEndType::RefState);
  auto const a = std::make_shared<ShockComponent<2>>(v2(0, 0), Family::Slow, Sense::Forward, ref);
  a->setStartType(WaveCurveEndType::RefState);
  auto const b = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Forward, a);
  b->setStartType(WaveCurveEndType::Sonic);
  a->setSuccessor(b);
  b->setPredecessor(a);
  EXPECT_TRUE(isOnLocalBranch(a));
  EXPECT_TRUE(isOnLocalBranch(b));
  // A chain that starts at a sonic point is a branch of its own.
  auto const c = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Forward, b);
  c->setStartType(WaveCurveEndType::Sonic);
  auto const d = std::make_shared<ShockComponent<2>>(v2(0, 0), Family::Slow, Sense::Forward, c);
  d->setStartType(WaveCurveEndType::RefState);
  d->setPredecessor(c);
  EXPECT_FALSE(isOnLocalBranch(c));
  EXPECT_FALSE(isOnLocalBranch(d));
  // Links that return into themselves end the walk.
  c->setPredecessor(d);
  EXPECT_FALSE(isOnLocalBranch(d));
  try {
    isOnLocalBranch(Ptr());
    ADD_FAILURE() << "no logic error";
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "compPtr != nullptr");
  }
}

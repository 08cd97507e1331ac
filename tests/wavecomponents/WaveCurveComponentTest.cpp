// Wave-curve components: the end types of rarefaction and shock components
// for every row of their tables and both senses, with the warnings of the
// unrecognised ones; filling from orbits and classified Hugoniot lines
// checked against the closed forms of the analytic test law (Burgers
// equations in p = u, q = u + v); the shock points the plotter gets; the
// diagnostic listing; the links; and the text form read back.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "StreamCapture.h"
#include "TestLaw.h"
#include "TestVectors.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "orbits/OrbitConfig.h"
#include "orbits/RarefactionOrbit.h"
#include "results/Result.h"
#include "riemann/wavecurve/RarefactionComponent.h"
#include "riemann/wavecurve/RefStateComponent.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "search/InterpolatedClosestPoint.h"
#include "settings/EnumIO.h"

namespace {

using Ptr = WaveCurveComponent<2>::Ptr;

// Returns what f writes to std::cerr. The text is copied while the capture object is still alive,
// and an exception from f passes through to the caller.
std::string captured(std::function<void()> const& f) {
  StreamCapture capture(std::cerr);
  f();
  return capture.str();
}

// A reference-state component of (0.2, 0.3) made on the test law: the parent
// of the components below (its end type is RefState).
std::shared_ptr<RefStateComponent<2>> refStateParent(Family family = Family::Slow, Sense sense = Sense::Forward) {
  // The static law outlives the component returned, whichever way make_from() uses it.
  static TestLaw const law;
  auto c = std::make_shared<RefStateComponent<2>>(family, sense);
  c->make_from(law, v2(0.2, 0.3));
  return c;
}

// The constructor takes the state and the speed; the sign type is a separate member and has to be
// set afterwards.
ClassPoint<2> classPoint(V2 const& U, double speed, ViscSignsType type) {
  ClassPoint<2> p(U, speed);
  p.viscSignsType_ = type;
  return p;
}

// F(R) - F(L) - s (G(R) - G(L)), the Rankine-Hugoniot residual.
V2 jumpResidual(ConsLaw<2> const& law, V2 const& L, V2 const& R, double s) {
  // Only the values G and F enter the result. The derivative arguments are there because
  // evaluate() takes them, and the second call may overwrite them. Exchanging L and R merely flips
  // the sign of the residual, so its norm serves for either sense.
  V2 GL, FL, GR, FR;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(GL, DG, D2G, FL, DF, D2F, L, 0);
  law.evaluate(GR, DG, D2G, FR, DF, D2F, R, 0);
  return (FR - FL) - s * (GR - GL);
}

// Goes through the enum's stream operator, so the expected warnings follow the same spelling as
// the enum's own output.
std::string name(Family f) {
  std::ostringstream os;
  os << f;
  return os.str();
}
std::string name(Sense s) {
  std::ostringstream os;
  os << s;
  return os.str();
}

}  // namespace

TEST(RarefactionComponent, EndTypeFollowsTheStoppingCriterionInBothSenses) {
  // Names are matched exactly: "inflection" in lower case is as unknown as "MaxStep" or an empty
  // reason. Several different stopping criteria share the end type Boundary.
  std::vector<std::pair<std::string, WaveCurveEndType>> const table{
      {"Inflection", WaveCurveEndType::Inflection},     {"Boundary", WaveCurveEndType::Boundary},
      {"Cube", WaveCurveEndType::Boundary},             {"ConvexRegion", WaveCurveEndType::Boundary},
      {"Singularity", WaveCurveEndType::Boundary},      {"Coincidence", WaveCurveEndType::Coincidence},
      {"MaxStep", WaveCurveEndType::Unrecognized},      {"", WaveCurveEndType::Unrecognized},
      {"inflection", WaveCurveEndType::Unrecognized},
  };
  for (Sense sense : {Sense::Forward, Sense::Backward})
    for (auto const& [reason, expected] : table) {
      RarefactionComponent<2> const c(Family::Slow, sense, refStateParent());
      // No row expects RefState, so a result that was not assigned would show.
      WaveCurveEndType got = WaveCurveEndType::RefState;
      std::string const err = captured([&] { got = c.calculateEndType(reason); });
      EXPECT_EQ(got, expected) << "'" << reason << "'";
      // The warning repeats the reason on its second line; for an empty reason that line ends
      // right after the equals sign. Recognised reasons must print nothing at all.
      if (expected == WaveCurveEndType::Unrecognized)
        EXPECT_EQ(err, "WARNING: RarefactionComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
                       "stoppingReason = " + reason + "\n");
      else
        EXPECT_EQ(err, "") << reason;
    }
}

TEST(ShockComponent, EndTypeOfEveryTypeFamilyAndSenseFollowsTheTableWithAWarningOtherwise) {
  // The table by ViscSignsType numbers: (forward?, family, type) -> end.
  using E = WaveCurveEndType;
  // Combinations missing from this map are expected to be Unrecognized and to warn, so the map
  // defines both halves of the test.
  std::map<std::tuple<bool, Family, int>, E> expected;
  auto rows = [&](bool forward, Family f, std::vector<int> const& types, E e) {
    for (int t : types) expected[{forward, f, t}] = e;
  };
  // Types 1 to 6 and 8 to 11 end alike in both senses; the higher numbers depend on the sense.
  // Type 31 of the slow family, for example, is Sonic along Forward and Stop along Backward.
  rows(true, Family::Slow, {1, 3, 5}, E::RefState);
  rows(true, Family::Slow, {8, 10}, E::Boundary);
  rows(true, Family::Slow, {26}, E::Stop);
  rows(true, Family::Slow, {31}, E::Sonic);
  rows(true, Family::Slow, {34}, E::SonicOpposite);
  rows(true, Family::Fast, {2, 4, 6}, E::RefState);
  rows(true, Family::Fast, {9, 11}, E::Boundary);
  rows(true, Family::Fast, {27, 30}, E::Stop);
  rows(true, Family::Fast, {35}, E::Sonic);
  // Type 27 shows why the family belongs in the key: along Backward it is Stop for a slow
  // component and SonicOpposite for a fast one.
  rows(false, Family::Slow, {1, 3, 5}, E::RefState);
  rows(false, Family::Slow, {8, 10}, E::Boundary);
  rows(false, Family::Slow, {26}, E::Sonic);
  rows(false, Family::Slow, {27, 31}, E::Stop);
  rows(false, Family::Fast, {2, 4, 6}, E::RefState);
  rows(false, Family::Fast, {9, 11}, E::Boundary);
  rows(false, Family::Fast, {27}, E::SonicOpposite);
  rows(false, Family::Fast, {30}, E::Sonic);
  rows(false, Family::Fast, {35}, E::Stop);
  // Type 53 has the same answer for the four combinations of sense and these two families.
  // Transitional and Unrecognized families get no row, so every type of theirs must warn.
  for (bool forward : {true, false})
    for (Family f : {Family::Slow, Family::Fast}) rows(forward, f, {53}, E::AdmissibilityBoundary);

  // Counts the table rows that the loops really reach. Without it, a row with a key outside the
  // loops' ranges would go untested unnoticed.
  int recognised = 0;
  for (Sense sense : {Sense::Forward, Sense::Backward})
    for (Family family : {Family::Slow, Family::Fast, Family::Transitional, Family::Unrecognized})
      for (int t = 0; t <= 54; ++t) {
        ShockComponent<2> const c(v2(0.2, 0.3), family, sense, refStateParent());
        auto const type = static_cast<ViscSignsType>(t);
        E got = E::RefState;
        std::string const err = captured([&] { got = c.calculateEndType(type); });
        // The lookup uses the number of the type, not its name, so renumbering the enum would make
        // this test fail.
        auto const it = expected.find({sense == Sense::Forward, family, t});
        std::ostringstream what;
        what << sense << ' ' << family << ' ' << type;
        if (it != expected.end()) {
          ++recognised;
          EXPECT_EQ(got, it->second) << what.str();
          EXPECT_EQ(err, "") << what.str();
        } else {
          std::ostringstream typeName;
          typeName << type;
          EXPECT_EQ(got, E::Unrecognized) << what.str();
          EXPECT_EQ(err, "WARNING: ShockComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
                         "WaveCurveComponent<N>::family() = " + name(family) + "\n" +
                         "WaveCurveComponent<N>::sense() = " + name(sense) + "\n" +
                         "viscSignsType = " + typeName.str() + "\n")
              << what.str();
        }
      }
  // Each of the four pairs of sense and family has 8 rows, which makes 32, and type 53 adds one to
  // each pair: 36. The loops try 2 * 4 * 55 = 440 combinations, so the other 404 must warn.
  EXPECT_EQ(recognised, 36);
}

TEST(ShockComponent, FilledFromAHugoniotLineOfTheTestLawItsShockPointsSatisfyTheJumpCondition) {
  // The Hugoniot line q = q0 of (p0, q0) = (0.2, 0.5) in (u, v) = (p, q - p),
  // speed p + p0: a 1-shock line for p < p0 (where 2p < 2q).
  TestLaw const law;
  // In the law's coordinates this state is p = u = 0.2 and q = u + v = 0.5, the p0 and q0 below.
  V2 const ref = v2(0.2, 0.3);
  double const p0 = 0.2, q0 = 0.5;
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    std::list<ClassPoint<2>> line;
    for (int i = 1; i <= 5; ++i) {
      // The first point has p = 0.17, so the state (0.17, 0.33) and the speed 0.37; the fifth has
      // p = 0.05, so (0.05, 0.45) and 0.25.
      double const p = p0 - 0.03 * i;
      // The last point gets a type of its own, which lets the checks below tell the curve's type,
      // taken from the second point, from the end type, taken from the last.
      ViscSignsType const type = i == 5 ? ViscSignsType::Slow_Right_Sonic : ViscSignsType::Slow_Shock;
      line.push_back(classPoint(v2(p, q0 - p), p + p0, type));
    }
    auto const parent = refStateParent(Family::Slow, sense);
    // The parent is moved off its usual end type RefState, so that the start type checked below
    // must have come from the parent and not from a fixed default. It has to be set before
    // make_from().
    parent->setEndType(WaveCurveEndType::Sonic);
    ShockComponent<2> c(ref, Family::Slow, sense, parent);
    c.make_from(line);
    auto const& curve = *c.shockInterpCurvePtr();
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(c.curvePtr(), c.shockInterpCurvePtr());
    EXPECT_EQ(curve.viscSignsType(), ViscSignsType::Slow_Shock);  // the second point's
    EXPECT_EQ(c.start(), line.front().coords());
    EXPECT_EQ(c.end(), line.back().coords());
    EXPECT_EQ(c.startType(), WaveCurveEndType::Sonic);  // the parent's end type
    // The same sign type of the last point ends the component differently in the two senses.
    EXPECT_EQ(c.endType(), sense == Sense::Forward ? WaveCurveEndType::Sonic : WaveCurveEndType::Stop);
    ASSERT_EQ(c.shockPoints().size(), 5u);
    std::size_t i = 0;
    for (ClassShockPoint<2> const& sp : c.shockPoints()) {
      // A shock point packs the left state into its first two coordinates and the right state into
      // the last two. The reference state is on the left along Forward and on the right along
      // Backward.
      V2 const L = v2(sp.coords_[0], sp.coords_[1]), R = v2(sp.coords_[2], sp.coords_[3]);
      EXPECT_EQ(sense == Sense::Forward ? L : R, ref);
      EXPECT_EQ(sense == Sense::Forward ? R : L, curve.state(i));
      EXPECT_EQ(sp.shockSpeed_, curve.speed(i));
      EXPECT_LT(VecMat::norm(jumpResidual(law, L, R, sp.shockSpeed_)), 1e-14);
      // The type and the signs follow from the component's family, so the last point has them too,
      // although it was Slow_Right_Sonic in the line.
      EXPECT_EQ(sp.viscSignsType_, ViscSignsType::Slow_Shock);
      EXPECT_EQ(sp.signs_, "++-+");
      ++i;
    }
  }
  // A line of fewer than three points takes its first point's type; a fast
  // component's shock points are "Fast_Shock_-+--".
  ShockComponent<2> fast(ref, Family::Fast, Sense::Forward, refStateParent());
  // The two types differ to show where each answer comes from: the curve's type is the first
  // point's, the end type the last point's.
  fast.make_from({classPoint(v2(0.2, 0.35), 0.7, ViscSignsType::Fast_Shock),
                  classPoint(v2(0.2, 0.4), 0.8, ViscSignsType::AdmissibilityBoundary)});
  EXPECT_EQ(fast.shockInterpCurvePtr()->viscSignsType(), ViscSignsType::Fast_Shock);
  EXPECT_EQ(fast.endType(), WaveCurveEndType::AdmissibilityBoundary);
  EXPECT_EQ(fast.shockPoints().front().viscSignsType_, ViscSignsType::Fast_Shock);
  EXPECT_EQ(fast.shockPoints().front().signs_, "-+--");
}

TEST(ShockComponent, ATransitionalComponentEndsUnrecognizedAndAnEmptyLineOnlyEmptiesIt) {
  ShockComponent<2> c(v2(0.2, 0.3), Family::Transitional, Sense::Forward, refStateParent());
  std::string const err = captured([&] {
    // The end type table has no row for this family, so even an ordinary Slow_Shock ends
    // Unrecognized. Capturing the warning also keeps it out of the test's output.
    c.make_from({classPoint(v2(0.1, 0.3), 0.3, ViscSignsType::Slow_Shock),
                 classPoint(v2(0.0, 0.3), 0.2, ViscSignsType::Slow_Shock)});
  });
  EXPECT_EQ(c.endType(), WaveCurveEndType::Unrecognized);
  EXPECT_NE(err.find("WARNING: ShockComponent<N>::calculateEndType()"), std::string::npos);
  // A Transitional component's shock points are typed as those of a fast one, whatever the types
  // in the line were.
  EXPECT_EQ(c.shockPoints().front().viscSignsType_, ViscSignsType::Fast_Shock);
  // An empty line offers no first or last point, so the curve and the shock points are cleared
  // while the end is left alone.
  c.make_from({});
  EXPECT_EQ(c.curvePtr()->size(), 0u);
  EXPECT_TRUE(c.shockPoints().empty());
  EXPECT_EQ(c.end(), v2(0.0, 0.3));  // the previous end stays
}

TEST(RarefactionComponent, FilledFromARarefactionOrbitOfTheTestLawKeepsTheOtherInvariantAndSpeedTwoP) {
  // Slow rarefactions of (0.2, 0.3) (p = 0.2 < q = 0.5) keep q fixed and
  // have speed 2p, rising along Forward (p grows) and falling along Backward.
  TestLaw const law;
  Domain<2> const box{v2(-1, -1), v2(1, 1), Shape::Rectangular};
  Boundary<2> const boundary{box};
  Grid<2> const grid{box, u2(64, 64), u2(0, 0)};
  Scales<2> const scales{grid};
  // The test law is given an empty list of singular points.
  std::vector<V2> const singular;
  OrbitConfig<2> config{singular, box, boundary};
  config.targetDistance = 0.005;
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    Family family = Family::Slow;
    Sense orbitSense = sense;
    bool inflection = true;
    Orbit<2>::CriteriaList extra;
    RarefactionOrbit<2> orbit(law, boundary, scales, family, orbitSense, config, extra, inflection);
    orbit.orbitState().setCurrPoint(v2(0.2, 0.3));
    orbit.makeOrbit();
    // The comparisons below need a real curve: with one or two points the check that speeds rise
    // or fall would prove next to nothing, and front() and back() need at least one.
    ASSERT_GT(orbit.points().size(), 10u);
    auto const parent = refStateParent(Family::Slow, sense);
    RarefactionComponent<2> c(Family::Slow, sense, parent);
    // An orbit may stop without a criterion, and the pointer is then null; the empty name passed
    // instead is one that calculateEndType() answers with Unrecognized and a warning.
    std::string const reason = orbit.stoppingReason() ? orbit.stoppingReason()->getName() : "";
    c.make_from(orbit.points(), orbit.eigenvalues(), reason);
    auto const& curve = *c.rarefInterpCurvePtr();
    // States and eigenvalues are paired one to one, and the loop below indexes by this size.
    ASSERT_EQ(curve.size(), orbit.points().size());
    EXPECT_EQ(c.curvePtr(), c.rarefInterpCurvePtr());
    EXPECT_EQ(c.startType(), WaveCurveEndType::RefState);
    EXPECT_EQ(c.start(), orbit.points().front());
    EXPECT_EQ(c.end(), orbit.points().back());
    // (The orbit's last point is moved onto the edge of the box after its
    // eigenvalue was taken, so the speed is checked before it.)
    for (std::size_t i = 0; i < curve.size(); ++i) {
      V2 const U = curve.state(i);
      // u + v is q, the invariant that a slow rarefaction leaves unchanged; it is 0.2 + 0.3 = 0.5
      // at the start. The orbit is integrated numerically, hence the tolerance.
      EXPECT_NEAR(U[0] + U[1], 0.5, 1e-6) << i;
      if (i + 1 < curve.size()) {
        EXPECT_NEAR(curve.speed(i), 2 * U[0], 1e-9) << i;
      }
      if (i > 0) {
        // Strictly monotonic speeds in the direction given by the sense are what the speed search
        // further down relies on to find one bracketing bond.
        EXPECT_TRUE(sense == Sense::Forward ? curve.speed(i) > curve.speed(i - 1)
                                            : curve.speed(i) < curve.speed(i - 1))
            << i;
      }
    }
    // The speed search finds the state of that speed: p = sigma / 2 on q = 0.5.
    double const sigma = 0.5 * (curve.speed(0) + curve.speed(curve.size() - 1));
    InterpCurve<2>::CurveIndex index = 0;
    double parameter = 0;
    // sigma is the mean of the first and last speeds, so it lies inside the curve's range in
    // either sense, and the answer is an interpolated point and not one of the ends.
    auto const p = curve.interpolant(sigma, index, parameter);
    EXPECT_NEAR(p->speed(), sigma, 1e-12);
    EXPECT_NEAR(p->state()[0], sigma / 2, 1e-6);
    EXPECT_NEAR(p->state()[0] + p->state()[1], 0.5, 1e-6);
    // One stationary shock point per state, typed as the slow reference state.
    ASSERT_EQ(c.shockPoints().size(), curve.size());
    // A rarefaction state is stored as a jump from the state to itself: the same two coordinates
    // appear as left and right state, with the state's own characteristic speed.
    ClassShockPoint<2> const& last = c.shockPoints().back();
    EXPECT_EQ(last.coords_, VecMat::makeVector(c.end()[0], c.end()[1], c.end()[0], c.end()[1]));
    EXPECT_EQ(last.shockSpeed_, curve.speed(curve.size() - 1));
    EXPECT_EQ(last.viscSignsType_, ViscSignsType::Slow_RefState);
    EXPECT_EQ(last.signs_, "0+0+");
  }
}

TEST(RarefactionComponent, UnequalListsOrAMissingParentAreLogicErrorsThatChangeNothing) {
  RarefactionComponent<2> c(Family::Fast, Sense::Forward, refStateParent());
  // "Boundary" is a recognised reason, so this valid fill must be silent. It also gives the
  // component contents that the failing call below could damage.
  std::string const err = captured([&] {
    c.make_from({v2(0.1, 0.1), v2(0.2, 0.1)}, {Eigenvalue{1, 0}, Eigenvalue{2, 0}}, "Boundary");
  });
  EXPECT_EQ(err, "");
  ASSERT_EQ(c.curvePtr()->size(), 2u);
  try {
    // One state against two eigenvalues. The lengths have to be compared before anything is
    // written, or the checks after the catch would find a half-replaced curve.
    c.make_from({v2(0.5, 0.5)}, {Eigenvalue{1, 0}, Eigenvalue{2, 0}}, "Boundary");
    // Reached only when make_from() returns normally. It records a failure without throwing, so
    // the checks below still run.
    ADD_FAILURE() << "no logic error";
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "rarefOrbitLCurve.size() == eigenvalueList.size()");
  }
  EXPECT_EQ(c.curvePtr()->size(), 2u);
  EXPECT_EQ(c.end(), v2(0.2, 0.1));
  EXPECT_EQ(c.shockPoints().size(), 2u);
  EXPECT_EQ(c.shockPoints().front().viscSignsType_, ViscSignsType::Fast_RefState);
  EXPECT_EQ(c.shockPoints().front().signs_, "-0-0");

  RarefactionComponent<2> orphan(Family::Slow, Sense::Forward, nullptr);
  // Filling takes the start type from the parent's end type, so a component without a parent
  // cannot be filled. The next check shows that the error comes before the curve is touched.
  EXPECT_THROW(orphan.make_from({v2(0.5, 0.5)}, {Eigenvalue{1, 0}}, "Boundary"), std::logic_error);
  EXPECT_EQ(orphan.curvePtr()->size(), 0u);
  ShockComponent<2> orphanShock(v2(0, 0), Family::Slow, Sense::Forward, nullptr);
  // Shock components have the same precondition.
  EXPECT_THROW(orphanShock.make_from({classPoint(v2(0.1, 0.1), 1, ViscSignsType::Slow_Shock)}), std::logic_error);

  // An empty orbit empties the curve and the shock points and keeps the ends.
  c.make_from({}, {}, "Boundary");
  EXPECT_EQ(c.curvePtr()->size(), 0u);
  EXPECT_TRUE(c.shockPoints().empty());
  EXPECT_EQ(c.end(), v2(0.2, 0.1));
  EXPECT_EQ(c.endType(), WaveCurveEndType::Boundary);
}

TEST(RefStateComponent, HoldsTheFamilysSpeedAtTheStateAndItsStationaryShockPoint) {
  // At (0.2, 0.3) the test law's speeds are 2p = 0.4 and 2q = 1.0.
  TestLaw const law;
  struct Case {
    Family family;
    double speed;
    ViscSignsType type;
    char const* signs;
  };
  // The transitional row's speed of 0.0 is not compared with anything; that row is there for the
  // type and the signs, which are those of the fast family.
  for (Case const& k : {Case{Family::Slow, 0.4, ViscSignsType::Slow_RefState, "0+0+"},
                        Case{Family::Fast, 1.0, ViscSignsType::Fast_RefState, "-0-0"},
                        Case{Family::Transitional, 0.0, ViscSignsType::Fast_RefState, "-0-0"}}) {
    RefStateComponent<2> c(k.family, Sense::Backward);
    // Both hold straight after construction, before make_from(): a reference state is admissible
    // from the start and, as the origin of the curve, has no parent.
    EXPECT_EQ(c.admissibility(), WaveCurveComponentAdmissibility::Admissible);
    EXPECT_EQ(c.parent(), nullptr);
    c.make_from(law, v2(0.2, 0.3));
    EXPECT_EQ(c.waveCurveType(), WaveCurveType::RefState);
    EXPECT_EQ(c.start(), v2(0.2, 0.3));
    EXPECT_EQ(c.end(), v2(0.2, 0.3));
    EXPECT_EQ(c.startType(), WaveCurveEndType::RefState);
    EXPECT_EQ(c.endType(), WaveCurveEndType::RefState);
    ASSERT_EQ(c.curvePtr()->size(), 1u);
    if (k.family != Family::Transitional) {
      EXPECT_NEAR(c.refStateInterpCurvePtr()->speed(), k.speed, 1e-14);
      EXPECT_NEAR(c.refStateInterpCurvePtr()->eigenvalue().real, k.speed, 1e-14);
    }
    ASSERT_EQ(c.shockPoints().size(), 1u);
    ClassShockPoint<2> const& sp = c.shockPoints().front();
    EXPECT_EQ(sp.coords_, VecMat::makeVector(0.2, 0.3, 0.2, 0.3));
    // Compared with the curve's own speed instead of the table's, so that the transitional row is
    // covered as well.
    EXPECT_EQ(sp.shockSpeed_, c.refStateInterpCurvePtr()->speed());
    EXPECT_EQ(sp.viscSignsType_, k.type);
    EXPECT_EQ(sp.signs_, k.signs);
  }
}

TEST(WaveCurveComponent, DiagnosticListingNamesFieldsLinksAndParent) {
  auto const parent = refStateParent();
  auto const c = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Forward, parent);
  c->make_from({v2(0.2, 0.3), v2(0.25, 0.25)}, {Eigenvalue{0.4, 0}, Eigenvalue{0.5, 0}}, "Inflection");
  // This component is never filled. The listing reads just its identity and its wave curve type,
  // which are available without a curve.
  auto const next = std::make_shared<ShockComponent<2>>(v2(0.2, 0.3), Family::Slow, Sense::Forward, c);
  // The parent serves as predecessor too, so its address is expected twice in the listing.
  c->setPredecessor(parent);
  c->setSuccessor(next);
  c->setAdmissibility(WaveCurveComponentAdmissibility::Inadmissible);
  std::ostringstream os;
  os << *c;
  // The identities are addresses that change from run to run, so the expected text is assembled
  // from toString(). The listing ends without a newline.
  EXPECT_EQ(os.str(), "waveCurveType() = Rarefaction\n"
                      "start() = 0.2 0.3\n"
                      "startType() = RefState\n"
                      "end() = 0.25 0.25\n"
                      "endType() = Inflection\n"
                      "curvePtr()->size() = 2\n"
                      "admissibility() = Inadmissible\n"
                      "predecessor() = " + toString(Ptr(parent)) + " (RefState)\n" +
                      "successor() = " + toString(next) + " (Shock)\n" +
                      "parent() = " + toString(Ptr(parent)) + "\n" +
                      "parent()->waveCurveType() = RefState\n"
                      "parent()->startType() = RefState\n"
                      "parent()->endType() = RefState");
  std::ostringstream alone;
  // A component without links prints nullptr for each of them and leaves out the lines that
  // describe a parent.
  alone << *parent;
  EXPECT_EQ(alone.str(), "waveCurveType() = RefState\n"
                         "start() = 0.2 0.3\n"
                         "startType() = RefState\n"
                         "end() = 0.2 0.3\n"
                         "endType() = RefState\n"
                         "curvePtr()->size() = 1\n"
                         "admissibility() = Admissible\n"
                         "predecessor() = nullptr\n"
                         "successor() = nullptr\n"
                         "parent() = nullptr");
  // Identities are the addresses as a stream writes untyped pointers.
  std::ostringstream address;
  // The cast to an untyped pointer picks the stream's address output. A null pointer is written as
  // "0" by toString(), unlike the word used in the listing.
  address << static_cast<void const*>(next.get());
  EXPECT_EQ(toString(next), address.str());
  EXPECT_EQ(toString(Ptr()), "0");
  EXPECT_EQ(toString(std::shared_ptr<ShockComponent<2>>()), "0");
}

TEST(WaveCurveComponent, NeighbourLinksDoNotKeepTheNeighbourAlive) {
  auto const a = refStateParent();
  // A weak pointer watches the component without keeping it alive itself.
  std::weak_ptr<WaveCurveComponent<2>> gone;
  {
    auto const b = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Forward, a);
    // Owning links would keep b alive past this block, and with b linked back to a neither of the
    // two would ever be freed.
    a->setSuccessor(b);
    b->setPredecessor(a);
    gone = b;
    EXPECT_EQ(a->successor(), b);
    EXPECT_EQ(b->predecessor(), a);
  }
  EXPECT_TRUE(gone.expired());
  // Once the neighbour is gone the link reads as null, so a caller has to test successor() before
  // using it.
  EXPECT_EQ(a->successor(), nullptr);
}

TEST(WaveCurveComponent, TextFormReadsBackAndAFailedReadLeavesTheComponentAsItWas) {
  auto const parent = refStateParent();
  auto const rarefaction = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Backward, parent);
  // The speeds are 2u at each state and fall along Backward; u + v stays 0.5.
  rarefaction->make_from({v2(0.2, 0.3), v2(0.15, 0.35), v2(0.1, 0.4)},
                         {Eigenvalue{0.4, 0}, Eigenvalue{0.3, 0}, Eigenvalue{0.2, 0}}, "Coincidence");
  auto const shock = std::make_shared<ShockComponent<2>>(v2(0.2, 0.3), Family::Slow, Sense::Backward, parent);
  shock->make_from({classPoint(v2(0.25, 0.25), 0.45, ViscSignsType::Slow_Shock),
                    classPoint(v2(0.3, 0.2), 0.5, ViscSignsType::Slow_Shock)});
  // The links are set before anything is written, so that the records contain identities other
  // than null.
  rarefaction->setSuccessor(shock);
  shock->setPredecessor(rarefaction);
  shock->setAdmissibility(WaveCurveComponentAdmissibility::Admissible);

  std::vector<std::shared_ptr<WaveCurveComponent<2>>> const written{parent, rarefaction, shock};
  for (auto const& original : written) {
    std::ostringstream os;
    // 17 significant digits are enough to restore any double exactly, which is what allows the
    // plain equality checks on states and speeds below.
    os.precision(17);
    original->insert(os);
    std::shared_ptr<WaveCurveComponent<2>> copy;
    // The copies start as Fast and Forward, and the originals are all Slow, so a family that was
    // not read back would show. Components other than the reference state also start without a
    // parent, which extract() does not need.
    switch (original->waveCurveType()) {
      case WaveCurveType::RefState: copy = std::make_shared<RefStateComponent<2>>(Family::Fast, Sense::Forward); break;
      case WaveCurveType::Rarefaction:
        copy = std::make_shared<RarefactionComponent<2>>(Family::Fast, Sense::Forward, nullptr);
        break;
      default: copy = std::make_shared<ShockComponent<2>>(v2(0.2, 0.3), Family::Fast, Sense::Forward, nullptr);
    }
    // The extra first line checks that extract() skips text ahead of its record.
    std::istringstream is("a line before the record\n" + os.str());
    copy->extract(is);
    ASSERT_FALSE(is.fail()) << os.str();
    EXPECT_EQ(copy->family(), original->family());
    EXPECT_EQ(copy->sense(), original->sense());
    EXPECT_EQ(copy->admissibility(), original->admissibility());
    EXPECT_EQ(copy->startType(), original->startType());
    EXPECT_EQ(copy->endType(), original->endType());
    EXPECT_EQ(copy->start(), original->start());
    EXPECT_EQ(copy->end(), original->end());
    // Reading restores links as identity texts, not as pointers. For the reference-state
    // component, which has no parent, that text is "0".
    EXPECT_EQ(copy->parentID(), toString(original->parent()));
    EXPECT_EQ(copy->predecessorID(), toString(original->predecessor()));
    EXPECT_EQ(copy->successorID(), toString(original->successor()));
    EXPECT_EQ(copy->curveID(), toString(original->curvePtr()));
    // The loop indexes both curves up to this size, so a mismatch must end the test here.
    ASSERT_EQ(copy->curvePtr()->size(), original->curvePtr()->size());
    for (std::size_t i = 0; i < copy->curvePtr()->size(); ++i) {
      EXPECT_EQ(copy->curvePtr()->state(i), original->curvePtr()->state(i));
      EXPECT_EQ(copy->curvePtr()->interpolant(i)->speed(), original->curvePtr()->interpolant(i)->speed());
    }
    // Written again, the copy gives the same text but for the identities.
    std::ostringstream again;
    again.precision(17);
    copy->insert(again);
    // Everything from "IDs:" on is cut off, because the copy has its own curve at another address
    // and no linked neighbours.
    auto const upToIdentities = [](std::string const& text) { return text.substr(0, text.find("IDs:")); };
    EXPECT_EQ(upToIdentities(again.str()), upToIdentities(os.str()));
  }
  std::ostringstream text;
  // This stream keeps the default precision, which gives the short numbers in the expected text
  // below.
  shock->insert(text);
  EXPECT_EQ(text.str().substr(0, text.str().find("IDs:")),
            "Shock Component\nWaveCurve Component\n"
            "WaveCurveType\tFamily\tSense\tAdmissibility\tStartType\tEndType\tStartPoint\tEndPoint\n"
            "Shock\tSlow\tBackward\tAdmissible\tRefState\tBoundary\t0.25 0.25\t0.3 0.2\n");
  // The curve's part of the record comes after the identities, so it is searched for instead of
  // compared from the start.
  EXPECT_NE(text.str().find("ShockInterpCurvePtr::viscSignsType(): Slow_Shock_++-+\nShockInterpCurvePtr::size(): 2\n"
                            "Point\tSpeed\n0.25 0.25\t0.45\n0.3 0.2\t0.5\n"),
            std::string::npos);

  // A truncated record, and a count that the lines do not back, fail the
  // stream and change nothing.
  std::ostringstream os;
  rarefaction->insert(os);
  std::string const full = os.str();
  // Replaces the size line and keeps the three real points, so the record claims 10^12 states. A
  // reader that sized the curve from the count before reading the lines would ask for a huge block
  // of memory.
  std::string const countBeyond = full.substr(0, full.find("RarefInterpCurvePtr::size(): ")) +
                                  "RarefInterpCurvePtr::size(): 1000000000000\n" +
                                  full.substr(full.find("Point\tSpeed\n"));
  // The three inputs are a record without its last 8 characters, the one with the false count, and
  // the heading of another kind of component.
  for (std::string const& bad : {full.substr(0, full.size() - 8), countBeyond, std::string("Shock Component\n")}) {
    RarefactionComponent<2> target(Family::Fast, Sense::Forward, parent);
    // The target holds values that differ from the record's: Fast against Slow, one state against
    // three, Boundary against Coincidence. A read that assigned fields before the whole record was
    // accepted would be caught below.
    target.make_from({v2(0.5, 0.5)}, {Eigenvalue{7, 0}}, "Boundary");
    std::istringstream is(bad);
    target.extract(is);
    // A bad record is reported through the stream's state and not by an exception, so callers have
    // to test the stream.
    EXPECT_TRUE(is.fail());
    EXPECT_EQ(target.family(), Family::Fast);
    EXPECT_EQ(target.curvePtr()->size(), 1u);
    EXPECT_EQ(target.end(), v2(0.5, 0.5));
    EXPECT_EQ(target.endType(), WaveCurveEndType::Boundary);
    EXPECT_EQ(target.shockPoints().size(), 1u);
  }
}

TEST(WaveCurveComponent, TheClosestPointSearchWalksComponentsAndInterpolatesTheirCurves) {
  auto const parent = refStateParent();
  auto const c = std::make_shared<RarefactionComponent<2>>(Family::Slow, Sense::Forward, parent);
  c->make_from({v2(0, 0), v2(1, 0), v2(2, 0)}, {Eigenvalue{1, 0}, Eigenvalue{2, 0}, Eigenvalue{3, 0}}, "Boundary");
  SearchableContainer<WaveCurveComponent<2>> container;
  // The reference state at (0.2, 0.3) competes with the curve. It is about 1.48 away from the
  // guess, while the curve's nearest point (1.5, 0) is 1.0 away, so the second component must win.
  container.components_ = {parent, c};
  V2 const guess = v2(1.5, 1.0);
  V2 out;
  // out is handed over here but filled in by make(), so it has to outlive the search object.
  InterpolatedClosestPoint<V2, StateSpeedPoint<2>, InterpCurve<2>, WaveCurveComponent<2>, Result> search(container,
                                                                                                        guess, out);
  search.make();
  EXPECT_EQ(search.componentPtr(), c);
  EXPECT_EQ(search.index(), 1u);
  // The foot of the perpendicular lies halfway between states 1 and 2, so the speed is 2 + 0.5 *
  // (3 - 2) = 2.5.
  EXPECT_DOUBLE_EQ(search.parameter(), 0.5);
  ASSERT_TRUE(search.interpPointPtr());
  EXPECT_DOUBLE_EQ(search.interpPointPtr()->speed(), 2.5);
  EXPECT_EQ(out, v2(1.5, 0));
}

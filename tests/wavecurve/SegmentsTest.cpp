// Wave-curve segments on the analytic law with c = k = 0 (Burgers equations
// in p = u, q = u + v; speeds 2p and 2q): the reference-state segment, the
// rarefaction segment (the other invariant fixed, speed 2p, monotone as the
// sense says, admissibility from its parent) and the shock segment (states
// on the Hugoniot lines with the jump condition at their speeds), criteria
// off.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CurvesFixtures.h"
#include "helia/ErrorLines.h"
#include "TamsinConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockSegment.h"

using namespace curves_test;
using hugoniot_test::AnalyticLaw;
using hugoniot_test::captureStderr;
using hugoniot_test::rhResidual;

namespace {

using A = WaveCurveComponentAdmissibility;
using E = WaveCurveEndType;

// Holds the tests' reference state (0.2, 0.3), that is p = 0.2 and q = 0.5; the state (1.5, 0)
// used further down lies outside it, since u = 1.5 exceeds 1.
Domain<2> const segmentSquare(vec(-1, -1), vec(1, 1), Shape::Rectangular);

// A slow wave moves p and holds q, a fast wave moves q and holds p, so each invariant is the
// constant of the other family's curves.
double invariantP(V2 const& U) { return U[0]; }
double invariantQ(V2 const& U) { return U[0] + U[1]; }

// The segments of one run, continuing the shared current component.
struct SegmentRun : CurveRun {
  SegmentRun(ConsLaw<2> const& law, unsigned long n, Domain<2> const& domain = segmentSquare)
      : CurveRun(law, domain, n),
        refStateSegment(law, setup.scales, boundary, setup.interval, refState, family, sense, setup.attributes,
                        setup.projection),
        rarefactionSegment(law, setup.scales, boundary, setup.interval, config, current, refState, family, sense,
                           setup.attributes, setup.projection, displayChoice, discard, {}),
        shockSegment(factory, law, setup.scales, current, refState, family, sense, setup.attributes,
                     setup.projection, swapStates, displayChoice, setup.interval, discard, {}),
        compositeSegment(law, setup.scales, setup.grid, speedGrid, setup.interval, current, refState, baseCurve,
                         family, sense, setup.attributes, setup.projection, signsChoice, swapStates,
                         setup.parallelMode, exclusionFactor, displayChoice, discard, {}) {
    // The constructor body runs after the member initialisers, so the shock segment already holds
    // the factory when the curve type is enrolled. The type can be had from the factory by the
    // time a test calls make(), but not while the segments are being built.
    factory.enroll<ShockCurve<2>>("Shock Curve", factory, law, setup.scales, refState, family, sense,
                                  setup.attributes, setup.projection, setup.interval);
  }
  // Members are initialised in the order of declaration, so this pointer, the choices, discard and
  // baseCurve must stay declared above the segments that take them. The tests assign them, and
  // family and sense, after construction and expect the next make() to see the new values.
  std::shared_ptr<WaveCurveComponent<2>> current;
  WaveCurveDisplayChoice displayChoice{};
  SwapStates swapStates{};
  bool discard = false;
  RefStateSegment<2> refStateSegment;
  RarefactionSegment<2> rarefactionSegment;
  ShockSegment<2> shockSegment;
  ::Curve<2> baseCurve;
  // Two inputs are set before its make(): current, the rarefaction to continue, and baseCurve,
  // filled with that rarefaction's points.
  CompositeSegment<2> compositeSegment;
};

}  // namespace

// From p = 0.2 and q = 0.5 a slow rarefaction keeps q = 0.5 and starts at speed 2 * 0.2 = 0.4; a
// fast one keeps p = 0.2 and starts at 2 * 0.5 = 1.
TEST(RarefactionSegment, FromTheReferenceStateKeepsTheOtherInvariantAtSpeedTwoPAndIsAdmissible) {
  AnalyticLaw law;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward}) {
      SegmentRun run(law, 33);
      run.family = family;
      run.sense = sense;
      run.refStateSegment.make();
      ASSERT_EQ(run.refStateSegment.waveCurveComponentPtrList().size(), 1u);
      // The rarefaction takes its parent and start from current, so the reference-state component
      // has to be in place before the next make().
      run.current = run.refStateSegment.waveCurveComponentPtrList().front();
      run.rarefactionSegment.make();
      ASSERT_EQ(run.rarefactionSegment.componentPtrList().size(), 1u);
      EXPECT_EQ(run.rarefactionSegment.waveCurveComponentPtrList().size(), 1u);
      EXPECT_EQ(run.rarefactionSegment.components_.size(), 1u);
      auto const& c = run.rarefactionSegment.componentPtrList().front();
      EXPECT_EQ(c->parent(), run.current);
      EXPECT_EQ(c->admissibility(), A::Admissible);
      EXPECT_EQ(c->startType(), E::RefState);
      auto const& curve = *c->rarefInterpCurvePtr();
      ASSERT_GT(curve.size(), 5u);
      for (std::size_t i = 0; i < curve.size(); ++i) {
        V2 const U = curve.state(i);
        bool const slow = family == Family::Slow;
        EXPECT_NEAR(slow ? invariantQ(U) : invariantP(U), slow ? 0.5 : 0.2, 1e-6) << i;
        EXPECT_NEAR(curve.speed(i), 2 * (slow ? invariantP(U) : invariantQ(U)), 1e-9) << i;
        if (i > 0) {
          // The comparison is strict, so a repeated state in the curve would fail as well as a
          // turn in the wrong direction.
          EXPECT_TRUE(sense == Sense::Forward ? curve.speed(i) > curve.speed(i - 1)
                                              : curve.speed(i) < curve.speed(i - 1));
        }
      }
      EXPECT_EQ(run.rarefactionSegment.rhCurve().size(), 1u);
    }
}

// The parent shock is built by hand so that its end type and admissibility can be varied one at a
// time. The same segment is made again for each case, and the size of one after each make() shows
// that the former result is replaced, not added to.
TEST(RarefactionSegment, ContinuingASonicShockTakesItsAdmissibility) {
  // A shock from the reference state starts with type RefState too; the
  // rarefaction that continues its sonic end is as admissible as it.
  AnalyticLaw law;
  SegmentRun run(law, 33);
  run.refStateSegment.make();
  auto const shock = std::make_shared<ShockComponent<2>>(run.refState, Family::Slow, Sense::Forward,
                                                         run.refStateSegment.waveCurveComponentPtrList().front());
  // The state (0.1, 0.4) has q = 0.5 like the reference state, so it lies on that Hugoniot line,
  // where the shock speed is p + 0.2 = 0.1 + 0.2 = 0.3. The sonic type is set by hand on the next
  // line to give the shock its end type.
  ClassPoint<2> sonic(vec(0.1, 0.4), 0.3);
  sonic.viscSignsType_ = ViscSignsType::Slow_Right_Sonic;
  shock->make_from({sonic});
  ASSERT_EQ(shock->startType(), E::RefState);
  ASSERT_EQ(shock->endType(), E::Sonic);
  for (A a : {A::Inadmissible, A::Undetermined, A::Admissible}) {
    shock->setAdmissibility(a);
    run.current = shock;
    run.rarefactionSegment.make();
    ASSERT_EQ(run.rarefactionSegment.componentPtrList().size(), 1u);
    EXPECT_EQ(run.rarefactionSegment.componentPtrList().front()->admissibility(), a);
    EXPECT_EQ(run.rarefactionSegment.componentPtrList().front()->startType(), E::Sonic);
  }
  // Discarded when inadmissible and the flag is set.
  shock->setAdmissibility(A::Inadmissible);
  run.discard = true;
  run.rarefactionSegment.make();
  EXPECT_TRUE(run.rarefactionSegment.waveCurveComponentPtrList().empty());
  // A rarefaction that starts back at the reference state, after a shock
  // whose locus returned there, leaves the reference state: admissible.
  shock->setEndType(E::RefState);
  // The shock is still inadmissible and discard is still true, so a component that stays in the
  // list shows that the parent's admissibility is not taken over for this start type.
  run.rarefactionSegment.make();
  ASSERT_EQ(run.rarefactionSegment.componentPtrList().size(), 1u);
  EXPECT_EQ(run.rarefactionSegment.componentPtrList().front()->admissibility(), A::Admissible);
  // Any other start: reported by its type, undetermined.
  shock->setEndType(E::Boundary);
  // With discard off the component stays in the list whatever its admissibility, and the front()
  // at the end of the test relies on that.
  run.discard = false;
  // The count is compared with its earlier value because other tests in the same process may
  // already have raised it.
  std::size_t const failuresBefore = ErrorLines::count();
  std::string const err = captureStderr([&] { run.rarefactionSegment.make(); });
  EXPECT_EQ(ErrorLines::count(), failuresBefore + 1);  // the ERROR line is a failure of the run
  EXPECT_NE(err.find("ERROR: RarefactionSegment<N>::make(): unrecognized rarefaction component start type: Boundary\n"
                     "WARNING: Could not determine admissibility\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(run.rarefactionSegment.componentPtrList().front()->admissibility(), A::Undetermined);
}

TEST(RefStateSegment, OneComponentInsideTheBoundaryNoneOutsideAndNoMessage) {
  AnalyticLaw law;
  SegmentRun run(law, 17);
  // No make() has been called yet: construction alone has to yield the component for the reference
  // state held at that time.
  ASSERT_EQ(run.refStateSegment.waveCurveComponentPtrList().size(), 1u);
  auto const& c = run.refStateSegment.refStateComponent();
  EXPECT_EQ(c->start(), run.refState);
  EXPECT_EQ(c->startType(), E::RefState);
  EXPECT_NEAR(c->curvePtr()->interpolant(0)->speed(), 2 * 0.2, 1e-12);
  EXPECT_EQ(run.refStateSegment.actualParent(), nullptr);
  // Copied while the component exists. The original's make() then empties its own lists, and the
  // copy must still hold one component, so the two may not share a list.
  RefStateSegment<2> const copy(run.refStateSegment);
  run.refState = vec(1.5, 0.0);
  std::string const err = captureStderr([&] { run.refStateSegment.make(); });
  EXPECT_EQ(err, "");
  EXPECT_TRUE(run.refStateSegment.waveCurveComponentPtrList().empty());
  EXPECT_TRUE(run.refStateSegment.components_.empty());
  EXPECT_EQ(copy.waveCurveComponentPtrList().size(), 1u);
}

TEST(ShockSegment, ComponentsLieOnTheHugoniotLinesAtTheirSpeedsAndStartAtTheReferenceState) {
  AnalyticLaw law;
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    SegmentRun run(law, 65);
    run.sense = sense;
    run.refStateSegment.make();
    run.current = run.refStateSegment.waveCurveComponentPtrList().front();
    run.shockSegment.make();
    auto const& components = run.shockSegment.componentPtrList();
    ASSERT_FALSE(components.empty());
    EXPECT_EQ(components.size(), run.shockSegment.shockCurve()->curve().size());
    EXPECT_EQ(run.shockSegment.waveCurveComponentPtrList().size(), components.size());
    for (auto const& c : components) {
      EXPECT_EQ(c->admissibility(), A::Undetermined);
      EXPECT_EQ(c->parent(), run.current);
      auto const& curve = *c->shockInterpCurvePtr();
      for (std::size_t i = 0; i < curve.size(); ++i) {
        V2 const U = curve.state(i);
        // Close to the reference state the jump nearly vanishes, and a speed derived from it is a
        // quotient of two tiny differences, so these points are left out.
        if (norm(U - run.refState) < 0.05) continue;
        double speed = 0;
        // Change points come from a search along the contour segments.
        EXPECT_LT(rhResidual(law, run.refState, U, &speed), 1e-3) << U;
        EXPECT_NEAR(curve.speed(i), speed, 2e-3) << U;
        // The lines meet only at the reference state, skipped above, so a point not on q = 0.5
        // must be on p = 0.2. For U = (0.6, -0.1), q is 0.5 and the expected speed is 0.6 + 0.2 =
        // 0.8.
        bool const onQ = std::abs(invariantQ(U) - 0.5) < 2e-3;
        EXPECT_NEAR(curve.speed(i), onQ ? invariantP(U) + 0.2 : invariantQ(U) + 0.5, 2e-3) << U;
      }
    }
    EXPECT_EQ(components.front()->startType(), E::RefState);
    EXPECT_EQ(run.shockSegment.rhCurve().size(), components.size());
  }
}

namespace {

Domain<2> const segmentTriangle(vec(0, 0), vec(1, 1), Shape::Triangular);

// Composites are tested on this law because on the analytic one the speed 2p or 2q is strictly
// monotone along its family's rarefaction, which therefore has no inflection to stop at.
struct PlainThreePhase : TamsinConsLaw {
  PlainThreePhase() { hugoniot_test::plainThreePhase(*this); }
};

// Only the real part is returned, so where the eigenvalues are a complex pair both families give
// the same number. setUp() has to precede get().
double characteristicSpeed(ConsLaw<2> const& law, V2 const& U, Family family) {
  EigenvaluesExpression<2> e(law);
  e.setUp(law.viscosityMatrixType());
  Eigenvalue s;
  e.get(U, s, family);
  return s.real;
}

}  // namespace

TEST(CompositeSegment, ContinuesARarefactionWithShocksAtTheCharacteristicSpeedOfTheirRarefactionState) {
  PlainThreePhase law;
  std::size_t total = 0;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward})
      for (V2 start : {vec(0.2, 0.3), vec(0.1, 0.1), vec(0.6, 0.2), vec(0.2, 0.6)}) {
        SegmentRun run(law, 65, segmentTriangle);
        run.refState = start;
        run.family = family;
        run.sense = sense;
        run.refStateSegment.make();
        run.current = run.refStateSegment.waveCurveComponentPtrList().front();
        run.rarefactionSegment.make();
        // A start state may give no rarefaction for some family and sense; there is then nothing
        // to continue, and the final count guards against skipping too much.
        if (run.rarefactionSegment.componentPtrList().empty()) continue;
        auto const rarefaction = run.rarefactionSegment.componentPtrList().front();
        // The composite needs the rarefaction both as a curve of states, here, and as the parent
        // component, on the next line.
        run.baseCurve.vCurve_ = rarefaction->curvePtr()->points();
        run.current = rarefaction;
        run.compositeSegment.make();
        auto const& components = run.compositeSegment.compositeComponents();
        EXPECT_EQ(run.compositeSegment.waveCurveComponentPtrList().size(), components.size());
        for (auto const& c : components) {
          EXPECT_EQ(c->parent(), rarefaction);
          EXPECT_EQ(c->admissibility(), WaveCurveComponentAdmissibility::Undetermined);
          // Only the first component is held to the rarefaction's end: an inflection may also give
          // a hysteresis start, while a boundary or coincidence end gives the matching extension.
          // Later components may start otherwise and are not checked for it.
          if (c == components.front()) {
            switch (rarefaction->endType()) {
              case E::Inflection:
                EXPECT_TRUE(c->startType() == E::Inflection || c->startType() == E::Hysteresis);
                break;
              case E::Boundary: EXPECT_EQ(c->startType(), E::BoundaryExtension); break;
              case E::Coincidence: EXPECT_EQ(c->startType(), E::CoincidenceExtension); break;
              default: break;
            }
          }
          auto const& curve = *c->compositeInterpCurvePtr();
          for (std::size_t i = 0; i < curve.size(); ++i) {
            V2 const U = curve.state(i);
            V2 const R = curve.rarefactionState(i);
            double const sigma = curve.speed(i);
            // The same sigma must be the characteristic speed at R and, below, the speed of the
            // shock joining R to U: that is what makes the shock sonic on its rarefaction side.
            EXPECT_NEAR(characteristicSpeed(law, R, family), sigma, 1e-2) << U;
            // Where the composite leaves the rarefaction U and R merge and the jump condition
            // gives no reliable speed, so such points are tested by the characteristic speed
            // alone.
            if (norm(U - R) > 1e-2) {
              double s = 0;
              EXPECT_LT(rhResidual(law, R, U, &s), 1e-3) << U;
              EXPECT_NEAR(s, sigma, 1e-3) << U;
            }
            ++total;
          }
        }
      }
  // The 2 * 2 * 4 = 16 runs would pass without a single check if they gave no composite points, so
  // a minimum is asked of their sum.
  EXPECT_GT(total, 10U);
}

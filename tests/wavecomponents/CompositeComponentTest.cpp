// Composite components on the analytic test law (Burgers equations in
// p = u, q = u + v): from a slow rarefaction state R = (uR, vR) the shock at
// R's characteristic speed 2 uR reaches (uR, -vR) on the Hugoniot line
// p = pR (speed q + qR = 2 pR). The curve, the rarefaction states, the
// shock points and their jump condition, the start and end types by their
// tables, popping after a local and a non-local rarefaction, the
// interpolants and the text form read back.
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StreamCapture.h"
#include "TestLaw.h"
#include "TestVectors.h"
#include "riemann/wavecurve/CompositeComponent.h"
#include "riemann/wavecurve/RarefactionComponent.h"
#include "riemann/wavecurve/RefStateComponent.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "settings/EnumIO.h"

namespace {

using Ptr = WaveCurveComponent<2>::Ptr;
using E = WaveCurveEndType;
using V = ViscSignsType;

// Runs f while std::cerr is captured and returns the text it wrote. Expectations may sit inside f,
// so callers check a result in the lambda and compare the captured warnings outside it, in one
// statement.
std::string capturedStderr(std::function<void()> const& f) {
  StreamCapture capture(std::cerr);
  f();
  return capture.str();
}

// Evaluates (F(R) - F(L)) - s (G(R) - G(L)), which vanishes in both components exactly when L and
// R are joined by a shock of speed s. The second call to evaluate overwrites the derivatives of
// the first, which does no harm because only G and F enter the result.
V2 rankineHugoniotResidual(ConsLaw<2> const& law, V2 const& L, V2 const& R, double s) {
  V2 GL, FL, GR, FR;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(GL, DG, D2G, FL, DF, D2F, L, 0);
  law.evaluate(GR, DG, D2G, FR, DF, D2F, R, 0);
  return (FR - FL) - s * (GR - GL);
}

// A slow rarefaction of the test law from (0.2, 0.3) along u + v = 0.5,
// ending as the named criterion says, behind the given parent.
std::shared_ptr<RarefactionComponent<2>> rarefaction(Sense sense, std::string const& reason, Ptr parent = nullptr) {
  // One law serves all calls and, being static, outlives every component returned from here.
  static TestLaw const law;
  // The parent decides the start type of the rarefaction. The reference state made here lies at
  // the first rarefaction point (0.2, 0.3) and gives RefState; a shock that ends at a sonic point
  // gives Sonic. The popping test relies on this difference.
  if (!parent) {
    auto refState = std::make_shared<RefStateComponent<2>>(Family::Slow, sense);
    refState->make_from(law, v2(0.2, 0.3));
    parent = refState;
  }
  auto c = std::make_shared<RarefactionComponent<2>>(Family::Slow, sense, parent);
  // The eigenvalues are 2u at each state: 0.4, 0.5 and 0.6 for u = 0.2, 0.25 and 0.3. They must
  // stay equal to the shock speeds that compositeLine sets for the same states, or the line would
  // no longer be sonic at the rarefaction.
  c->make_from({v2(0.2, 0.3), v2(0.25, 0.25), v2(0.3, 0.2)},
               {Eigenvalue{0.4, 0}, Eigenvalue{0.5, 0}, Eigenvalue{0.6, 0}}, reason);
  return c;
}

// The composite line of the rarefaction states: for Forward the
// rarefaction state is the left state, otherwise the right one; the last
// point typed as given.
std::list<ClassShockPoint<2>> compositeLine(std::vector<V2> const& rarefactionStates, Sense sense, V last) {
  std::list<ClassShockPoint<2>> line;
  for (V2 const& R : rarefactionStates) {
    // Changing the sign of v keeps p = u and takes q from u + v to u - v, so the two q values add
    // up to 2u. For R = (0.2, 0.3) they are 0.5 and -0.1, with sum 0.4, which is the speed set
    // below.
    V2 const U = v2(R[0], -R[1]);
    V2 const& L = sense == Sense::Forward ? R : U;
    V2 const& Rt = sense == Sense::Forward ? U : R;
    ClassShockPoint<2> p;
    p.coords_ = VecMat::makeVector(L[0], L[1], Rt[0], Rt[1]);
    p.shockSpeed_ = 2 * R[0];
    // Points before the last get this type for both senses. In a Backward line it is therefore not
    // the type expected in the end: make_from has to replace it.
    p.viscSignsType_ = V::Slow_Left_Sonic;
    line.push_back(p);
  }
  // back() needs a non-empty line, so callers must pass at least one rarefaction state. An empty
  // line is tested by giving make_from an empty list directly.
  line.back().viscSignsType_ = last;
  return line;
}

}  // namespace

TEST(CompositeComponent, StatesSpeedsAndShockPointsSatisfyTheJumpConditionAtTheRarefactionSpeed) {
  TestLaw const law;
  std::vector<V2> const rarefactionStates{v2(0.2, 0.3), v2(0.25, 0.25), v2(0.3, 0.2)};
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    auto const initial = rarefaction(sense, "Inflection");
    CompositeComponent<2> c(Family::Slow, sense, initial);
    EXPECT_EQ(c.waveCurveType(), WaveCurveType::Composite);
    EXPECT_EQ(c.parent(), initial);
    EXPECT_EQ(c.predecessor(), initial);
    // The sonic side of a composite shock is the rarefaction's side: left for Forward, right for
    // Backward. Only the type that matches the sense makes the end type Boundary below; the other
    // one would be Unrecognized.
    V const last = sense == Sense::Forward ? V::Slow_Left_Sonic : V::Slow_Right_Sonic;
    // The second argument is the type of the curve as a whole and enters the start type; the type
    // of the last point enters the end type. The final flag tells whether the line ends at a
    // popping point.
    c.make_from(compositeLine(rarefactionStates, sense, last), V::Slow_Left_Sonic, false);
    auto const& curve = *c.compositeInterpCurvePtr();
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(c.curvePtr(), c.compositeInterpCurvePtr());
    for (std::size_t i = 0; i < 3; ++i) {
      V2 const& R = rarefactionStates[i];
      EXPECT_EQ(curve.rarefactionState(i), R);
      // The state of the curve is the far side of the shock for both senses, although the far side
      // is the right state in a Forward line and the left state in a Backward one.
      EXPECT_EQ(curve.state(i), v2(R[0], -R[1]));
      EXPECT_EQ(curve.speed(i), 2 * R[0]);
    }
    EXPECT_EQ(c.start(), v2(0.2, -0.3));
    EXPECT_EQ(c.end(), v2(0.3, -0.2));
    // A rarefaction ending at an inflection, a line of another type: the
    // composite jumps away from the inflection state.
    EXPECT_EQ(c.startType(), E::Hysteresis);
    EXPECT_EQ(c.endType(), E::Boundary);
    ASSERT_EQ(c.shockPoints().size(), 3u);
    std::size_t i = 0;
    for (ClassShockPoint<2> const& p : c.shockPoints()) {
      V2 const L = v2(p.coords_[0], p.coords_[1]);
      V2 const R = v2(p.coords_[2], p.coords_[3]);
      // The sense alone tells which half of the four coordinates holds the rarefaction state, so
      // mixing up the halves in make_from would show here. The residual below could miss it, since
      // swapping L and R only changes its sign.
      EXPECT_EQ(sense == Sense::Forward ? L : R, rarefactionStates[i]) << i;
      V2 const residual = rankineHugoniotResidual(law, L, R, p.shockSpeed_);
      EXPECT_NEAR(residual[0], 0, 1e-15);
      EXPECT_NEAR(residual[1], 0, 1e-15);
      EXPECT_EQ(p.viscSignsType_, sense == Sense::Forward ? V::Slow_Left_Sonic : V::Slow_Right_Sonic);
      // compositeLine leaves signs_ at its default, so the pattern found here was filled in by
      // make_from, in agreement with the type.
      EXPECT_EQ(p.signs_, sense == Sense::Forward ? "0+-+" : "++0+");
      ++i;
    }
    // An empty line empties the curve and the shock points.
    c.make_from({}, V::Slow_Left_Sonic, false);
    EXPECT_EQ(c.curvePtr()->size(), 0u);
    EXPECT_TRUE(c.shockPoints().empty());
  }
  // Construction without a parent is allowed, as the reading test needs it for its targets, but
  // building a line then throws because there is no rarefaction to start from.
  CompositeComponent<2> orphan(Family::Slow, Sense::Forward, nullptr);
  EXPECT_THROW(orphan.make_from(compositeLine(rarefactionStates, Sense::Forward, V::Slow_Left_Sonic),
                                V::Slow_Left_Sonic, false),
               std::logic_error);
}

// The start type comes from the end type of the rarefaction; in these cases the signs type matters
// only after an inflection. There an inflection type of either family gives Inflection, while
// Slow_Left_Sonic gives Hysteresis.
TEST(CompositeComponent, StartTypeByTheRarefactionsEndTypeWithAWarningOtherwise) {
  struct Case {
    char const* reason;
    V signsType;
    E startType;
  };
  for (Case const& k : {Case{"Inflection", V::Slow_Inflection, E::Inflection},
                        Case{"Inflection", V::Fast_Inflection, E::Inflection},
                        Case{"Inflection", V::Slow_Left_Sonic, E::Hysteresis},
                        Case{"Boundary", V::Slow_Left_Sonic, E::BoundaryExtension},
                        Case{"Coincidence", V::Slow_Left_Sonic, E::CoincidenceExtension}}) {
    auto const initial = rarefaction(Sense::Forward, k.reason);
    CompositeComponent<2> c(Family::Slow, Sense::Forward, initial);
    // The inner expectation checks the type and the outer one that a recognized combination writes
    // no warning.
    EXPECT_EQ(capturedStderr([&] { EXPECT_EQ(c.calculateStartType(k.signsType, initial->endType()), k.startType); }), "")
        << k.reason;
  }
  // The component differs from its slow Forward rarefaction in family and sense, so the text shows
  // that the warning names the component's own. The parent end type printed is the argument Sonic,
  // not the rarefaction's actual end type Boundary.
  CompositeComponent<2> c(Family::Fast, Sense::Backward, rarefaction(Sense::Forward, "Boundary"));
  EXPECT_EQ(capturedStderr([&] { EXPECT_EQ(c.calculateStartType(V::Slow_Inflection, E::Sonic), E::Unrecognized); }),
            "WARNING: CompositeComponent<N>::calculateStartType(): WaveCurveEndType::UNRECOGNIZED\n"
            "WaveCurveComponent<N>::family() = Fast\nWaveCurveComponent<N>::sense() = Backward\n"
            "parentEndType = Sonic\n");
}

TEST(CompositeComponent, EndTypeOfEveryFamilySenseAndSignsTypeFollowsTheTable) {
  struct Row {
    Family family;
    Sense sense;
    V type;
    E endType;
  };
  // In the double sonic rows the component's own family stands first in the name for Forward and
  // last for Backward. The other half decides: the same family gives Sonic, the opposite one
  // SonicOpposite. Slow_Fast_Double_Sonic thus appears under Slow Forward and under Fast Backward,
  // both times as SonicOpposite.
  std::vector<Row> const rows{
      {Family::Slow, Sense::Forward, V::Slow_RefState, E::RefState},
      {Family::Slow, Sense::Forward, V::Complex_Slow_RefState, E::RefState},
      {Family::Slow, Sense::Forward, V::Slow_Left_Sonic, E::Boundary},
      {Family::Slow, Sense::Forward, V::Slow_Slow_Double_Sonic, E::Sonic},
      {Family::Slow, Sense::Forward, V::Slow_Fast_Double_Sonic, E::SonicOpposite},
      {Family::Slow, Sense::Forward, V::AdmissibilityBoundary, E::AdmissibilityBoundary},
      {Family::Fast, Sense::Forward, V::Fast_RefState, E::RefState},
      {Family::Fast, Sense::Forward, V::Complex_Fast_RefState, E::RefState},
      {Family::Fast, Sense::Forward, V::Fast_Left_Sonic, E::Boundary},
      {Family::Fast, Sense::Forward, V::Fast_Fast_Double_Sonic, E::Sonic},
      {Family::Fast, Sense::Forward, V::Fast_Slow_Double_Sonic, E::SonicOpposite},
      {Family::Fast, Sense::Forward, V::AdmissibilityBoundary, E::AdmissibilityBoundary},
      {Family::Slow, Sense::Backward, V::Slow_RefState, E::RefState},
      {Family::Slow, Sense::Backward, V::Slow_Right_Sonic, E::Boundary},
      {Family::Slow, Sense::Backward, V::Slow_Slow_Double_Sonic, E::Sonic},
      {Family::Slow, Sense::Backward, V::Fast_Slow_Double_Sonic, E::SonicOpposite},
      {Family::Fast, Sense::Backward, V::Complex_Fast_RefState, E::RefState},
      {Family::Fast, Sense::Backward, V::Fast_Right_Sonic, E::Boundary},
      {Family::Fast, Sense::Backward, V::Fast_Fast_Double_Sonic, E::Sonic},
      {Family::Fast, Sense::Backward, V::Slow_Fast_Double_Sonic, E::SonicOpposite},
      {Family::Fast, Sense::Backward, V::AdmissibilityBoundary, E::AdmissibilityBoundary},
      // The other sense's boundary type, the other family's types.
      {Family::Slow, Sense::Forward, V::Slow_Right_Sonic, E::Unrecognized},
      {Family::Fast, Sense::Backward, V::Fast_Left_Sonic, E::Unrecognized},
      {Family::Slow, Sense::Backward, V::Fast_RefState, E::Unrecognized},
      {Family::Fast, Sense::Forward, V::Slow_Slow_Double_Sonic, E::Unrecognized},
  };
  for (Row const& row : rows) {
    // The rarefaction is slow even in the rows for Fast, so the answers there must follow the
    // component's own family.
    CompositeComponent<2> c(row.family, row.sense, rarefaction(row.sense, "Boundary"));
    // No row expects Stop, so a call that left the variable unset could not pass.
    E type = E::Stop;
    std::string const err = capturedStderr([&] { type = c.calculateEndType(row.type, false); });
    EXPECT_EQ(type, row.endType) << row.family << ' ' << row.sense << ' ' << row.type;
    if (row.endType == E::Unrecognized) {
      std::ostringstream expected;
      expected << "WARNING: CompositeComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
               << "WaveCurveComponent<N>::family() = " << row.family << "\nWaveCurveComponent<N>::sense() = "
               << row.sense << "\nviscSignsType = " << row.type << "\nbackIsPoppingPoint = 0\n";
      EXPECT_EQ(err, expected.str());
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

TEST(CompositeComponent, APoppingEndGoesToTheShocksAfterALocalRarefactionAndToACompositeOtherwise) {
  // The rarefaction's own start type decides, before any predecessor link
  // of the rarefaction is set.
  auto const local = rarefaction(Sense::Forward, "Inflection");
  // These two assertions guard the premise of the test: the start type is already known while the
  // predecessor link is still empty, so a decision that walked the links would find nothing.
  ASSERT_EQ(local->startType(), E::RefState);
  ASSERT_FALSE(local->predecessor());
  TestLaw const law;
  auto const refState = std::make_shared<RefStateComponent<2>>(Family::Slow, Sense::Forward);
  refState->make_from(law, v2(0.2, 0.3));
  auto const shock = std::make_shared<ShockComponent<2>>(v2(0.2, 0.3), Family::Slow, Sense::Forward, refState);
  // This single point is both start and end of the shock. Its type Slow_Right_Sonic makes the end
  // type Sonic, which the rarefaction behind it takes over as its start type.
  ClassPoint<2> sonic(v2(0.1, 0.5), 0.4);
  sonic.viscSignsType_ = V::Slow_Right_Sonic;
  shock->make_from({sonic});
  ASSERT_EQ(shock->endType(), E::Sonic);
  auto const farther = rarefaction(Sense::Forward, "Inflection", shock);
  ASSERT_EQ(farther->startType(), E::Sonic);
  std::vector<V2> const states{v2(0.2, 0.3), v2(0.25, 0.25)};
  for (auto const& [initial, endType] :
       {std::pair{local, E::PopToShock}, std::pair{farther, E::PopToComposite}}) {
    CompositeComponent<2> c(Family::Slow, Sense::Forward, initial);
    // Both passes use the same line and the same types, so only the start type of the rarefaction
    // can change the answer. The true flag takes precedence over the last point's type, which
    // would give Boundary without it.
    c.make_from(compositeLine(states, Sense::Forward, V::Slow_Left_Sonic), V::Slow_Left_Sonic, true);
    EXPECT_EQ(c.endType(), endType);
  }
}

TEST(CompositeComponent, InterpolantsMixStateSpeedAndRarefactionStateLinearly) {
  auto const initial = rarefaction(Sense::Forward, "Boundary");
  CompositeComponent<2> c(Family::Slow, Sense::Forward, initial);
  c.make_from(compositeLine({v2(0.2, 0.3), v2(0.3, 0.2)}, Sense::Forward, V::Slow_Left_Sonic), V::Slow_Left_Sonic,
              false);
  auto const& curve = *c.compositeInterpCurvePtr();
  EXPECT_EQ(curve.waveCurveType(), WaveCurveType::Composite);
  // interpolant returns a pointer to the base point, and the rarefaction state is reachable only
  // after the downcast. A fatal assertion cannot be used in a lambda that returns a value, so the
  // caller repeats the check with ASSERT_TRUE before it dereferences.
  auto const point = [&](InterpCurve<2>::PointPtr const& p) {
    auto const cp = std::dynamic_pointer_cast<CompositePoint<2>>(p);
    EXPECT_TRUE(cp);
    return cp;
  };
  struct Case {
    InterpCurve<2>::CurveIndex index;
    double t;
    V2 state, rarefactionState;
    double speed;
  };
  // At t = 0.5 each quantity is the mean of its two end values, for example speed 0.4 + 0.5 * 0.2
  // = 0.5. Index 1 is the last point and has no segment after it, so t = 0.7 is accepted there and
  // yields the point itself.
  for (Case const& k : {Case{0, 0.0, v2(0.2, -0.3), v2(0.2, 0.3), 0.4}, Case{0, 1.0, v2(0.3, -0.2), v2(0.3, 0.2), 0.6},
                        Case{0, 0.5, v2(0.25, -0.25), v2(0.25, 0.25), 0.5},
                        Case{1, 0.7, v2(0.3, -0.2), v2(0.3, 0.2), 0.6}}) {
    auto const p = point(curve.interpolant(k.index, k.t));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->state()[0], k.state[0], 1e-15);
    EXPECT_NEAR(p->state()[1], k.state[1], 1e-15);
    EXPECT_NEAR(p->rarefactionState()[0], k.rarefactionState[0], 1e-15);
    EXPECT_NEAR(p->rarefactionState()[1], k.rarefactionState[1], 1e-15);
    EXPECT_NEAR(p->speed(), k.speed, 1e-15);
  }
  auto const at1 = point(curve.interpolant(1));
  EXPECT_EQ(at1->rarefactionState(), v2(0.3, 0.2));
  // With two points the valid indices are 0 and 1, and t must lie in [0, 1]; a value outside
  // either range throws rather than extrapolates.
  EXPECT_THROW(curve.interpolant(2), std::logic_error);
  EXPECT_THROW(curve.interpolant(0, 1.5), std::logic_error);
  InterpCurve<2>::CurveIndex index = 0;
  double t = 0;
  EXPECT_THROW(curve.interpolant(0.5, index, t), std::logic_error);
  // On an empty curve even index 0 with t = 0 is out of range.
  EXPECT_THROW(CompositeInterpCurve<2>(Family::Slow, Sense::Forward).interpolant(0, 0.0), std::logic_error);
}

TEST(CompositeComponent, TextFormReadsBackAndAFailedReadChangesNothing) {
  auto const initial = rarefaction(Sense::Backward, "Coincidence");
  auto const c = std::make_shared<CompositeComponent<2>>(Family::Slow, Sense::Backward, initial);
  c->make_from(compositeLine({v2(0.2, 0.3), v2(0.3, 0.2)}, Sense::Backward, V::Slow_Right_Sonic), V::Slow_Left_Sonic,
               false);
  c->setAdmissibility(WaveCurveComponentAdmissibility::Admissible);
  std::string const text = toString(*c);
  // The fixed header is compared only up to the IDs, whose parent entry is checked separately
  // below against the text form of the parent pointer.
  EXPECT_EQ(text.substr(0, text.find("IDs:")),
            "Composite Component\nWaveCurve Component\n"
            "WaveCurveType\tFamily\tSense\tAdmissibility\tStartType\tEndType\tStartPoint\tEndPoint\n"
            "Composite\tSlow\tBackward\tAdmissible\tCoincidenceExtension\tBoundary\t0.2 -0.3\t0.3 -0.2\n");
  // The type written for the curve is the second argument of make_from, Slow_Left_Sonic, and not
  // the Slow_Right_Sonic of the last point. Reading back must restore the same one.
  EXPECT_NE(text.find("CompositeInterpCurvePtr::viscSignsType(): Slow_Left_Sonic_0+-+\n"
                      "CompositeInterpCurvePtr::size(): 2\nExtensionPoint\tRarefactionPoint\tSpeed\n"
                      "0.2 -0.3\t0.2 0.3\t0.4\n0.3 -0.2\t0.3 0.2\t0.6\n"),
            std::string::npos)
      << text;
  // The target starts with the opposite family and sense and without a parent, so agreement
  // afterwards can only come from the text. The extra line put before the text must be skipped by
  // extract.
  CompositeComponent<2> copy(Family::Fast, Sense::Forward, nullptr);
  std::istringstream is("Segment #0\n" + text);
  copy.extract(is);
  ASSERT_FALSE(is.fail());
  EXPECT_EQ(copy.family(), Family::Slow);
  EXPECT_EQ(copy.sense(), Sense::Backward);
  EXPECT_EQ(copy.startType(), E::CoincidenceExtension);
  // The parent comes back as an ID string only.
  EXPECT_EQ(copy.parentID(), toString(Ptr(initial)));
  EXPECT_EQ(copy.compositeInterpCurvePtr()->rarefactionStates(), c->compositeInterpCurvePtr()->rarefactionStates());
  EXPECT_EQ(copy.compositeInterpCurvePtr()->speeds(), c->compositeInterpCurvePtr()->speeds());
  EXPECT_EQ(copy.compositeInterpCurvePtr()->viscSignsType(), V::Slow_Left_Sonic);
  EXPECT_EQ(copy.shockPoints().size(), 2u);
  std::string const rest = toString(copy);
  // Writing the copy again must reproduce everything from the curve section on; the IDs before it
  // are left out of the comparison.
  EXPECT_EQ(rest.substr(rest.find("CompositeInterpCurvePtr")), text.substr(text.find("CompositeInterpCurvePtr")));

  // One text breaks off five characters before its end, the other after its first line. In the
  // first the header with family Slow is still intact, so a reader that stored values as it went
  // would leave Slow in the target instead of Fast.
  for (std::string const& bad : {text.substr(0, text.size() - 5), std::string("Composite Component\n")}) {
    CompositeComponent<2> target(Family::Fast, Sense::Forward, nullptr);
    std::istringstream in(bad);
    target.extract(in);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(target.family(), Family::Fast);
    EXPECT_EQ(target.curvePtr()->size(), 0u);
  }
}

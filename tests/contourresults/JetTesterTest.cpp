// The jet testers against a jet with known derivatives: the convergence
// ratios of the rules (2 for a first-order rule, 16 for the fourth-order
// one), a wrong derivative (errors that do not shrink, ratios near 1), the
// entry indices, the grid form's averages and its refusal of grids without
// interior nodes, and the conservation law's fields seen as jets.
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <sstream>
#include <vector>
#include <cmath>
#include <span>
#include <string>

#include "TestLaw.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "riemann/contour/BackwardDifference.h"
#include "riemann/contour/CentralDifference.h"
#include "riemann/contour/ConsLawTester.h"
#include "riemann/contour/ConsLawToJet.h"
#include "riemann/contour/ForwardDifference.h"
#include "riemann/contour/FourthOrderCentralDifference.h"
#include "riemann/contour/JetErrorMapping.h"
#include "riemann/contour/JetTester.h"
#include "riemann/contour/ShowConsLawError.h"
#include "riemann/contour/ShowJetError.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

// y = (sin x0 e^x1, x0^2 x1^3) with exact derivatives; `wrongJacobian`
// adds 0.1 to dy_1/dx_0, `wrongHessian` 0.1 to d2y_0/dx_1dx_0 alone (so
// that the two mixed entries differ).
class KnownJet : public Jet<2, 2> {
public:
  explicit KnownJet(double wrongJacobian = 0.0, double wrongHessian = 0.0)
      : Jet<2, 2>(2), wrongJacobian_(wrongJacobian), wrongHessian_(wrongHessian) {}
  using Jet<2, 2>::evaluate;
  // The entry layout matters to the entry tests below: D2y[m](j, k) is the derivative of Dy(m, j)
  // along x_k. An order below 1 or 2 leaves the corresponding arrays as the caller passed them, so
  // a caller must ask for the order whose entries it reads.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const override {
    double const s = std::sin(x[0]), c = std::cos(x[0]), e = std::exp(x[1]);
    double const a = x[0], b = x[1];
    y = makeVector(s * e, a * a * b * b * b);
    if (order >= 1) {
      Dy(0, 0) = c * e;
      Dy(0, 1) = s * e;
      // The offset goes into the reported derivative but not into y, so differencing y gives the
      // true slope and the error is 0.1 at any point and any step.
      Dy(1, 0) = 2 * a * b * b * b + wrongJacobian_;
      Dy(1, 1) = 3 * a * a * b * b;
    }
    if (order >= 2) {
      D2y[0](0, 0) = -s * e;
      D2y[0](0, 1) = c * e;
      // This is the entry that TensorEntry::E121 selects. Its twin D2y[0](0, 1), selected by E112,
      // stays exact, which lets a test tell whether the axis and the column index are swapped.
      D2y[0](1, 0) = c * e + wrongHessian_;
      D2y[0](1, 1) = s * e;
      D2y[1](0, 0) = 2 * b * b * b;
      D2y[1](0, 1) = D2y[1](1, 0) = 6 * a * b * b;
      D2y[1](1, 1) = 6 * a * a * b;
    }
  }

private:
  double wrongJacobian_, wrongHessian_;
};

// The objects of a picture that is a scene (none for an empty handle).
std::list<plenar::GeomObj> objects(plenar::GeomObj const& g) {
  if (g.empty()) return {};
  // The cast is to a reference, so a picture that is not a scene throws std::bad_cast and fails
  // the test instead of passing as an empty list.
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list();
}

// The result refers to the object behind the handle. The tests below keep the handle, or the list
// that holds it, in a local variable while they read the text.
plenar::ActualText const& text(plenar::GeomObj const& g) {
  return dynamic_cast<plenar::ActualText const&>(*g.actual());
}

// The testers see changes made here after their construction: the tests alter a member and call
// make() again on the same tester. A Settings object must therefore outlive the testers built from
// it. The defaults E21 and E121 point at the two entries that KnownJet can falsify.
struct Settings {
  unsigned order = 0;
  MatrixEntry matrixEntry = MatrixEntry::E21;
  TensorEntry tensorEntry = TensorEntry::E121;
};

TEST(FiniteDifference, RulesAndStencils) {
  // f(x) = x^3 at x = 1, h = 0.5: the values at the stencil points.
  auto sample = [](FiniteDifference const& rule, double h) {
    std::vector<double> v;
    // The samples must be in the order of relativeStepSizes(), because evaluate() receives the
    // values and h but no offsets to match them with.
    for (double s : rule.relativeStepSizes()) v.push_back(std::pow(1.0 + s * h, 3));
    return rule.evaluate(v, h);
  };
  ForwardDifference const forward;
  BackwardDifference const backward;
  CentralDifference const central;
  FourthOrderCentralDifference const fourth;
  // The true slope is 3. The forward rule gives 2.375 / 0.5 = 4.75, the backward rule 0.875 / 0.5
  // = 1.75 and the central one 3.25, so mixing up two rules cannot pass.
  EXPECT_DOUBLE_EQ(sample(forward, 0.5), (3.375 - 1) / 0.5);
  EXPECT_DOUBLE_EQ(sample(backward, 0.5), (1 - 0.125) / 0.5);
  EXPECT_DOUBLE_EQ(sample(central, 0.5), (3.375 - 0.125) / 1.0);
  // The stencil points are 0, 0.5, 1.5 and 2 with the cubes 0, 0.125, 3.375 and 8, hence (0 - 8 *
  // 0.125 + 8 * 3.375 - 8) / (12 * 0.5) = 18 / 6 = 3.
  EXPECT_DOUBLE_EQ(sample(fourth, 0.5), 3.0);  // exact for cubics
  EXPECT_EQ(fourth.relativeStepSizes(), (std::vector<double>{-2, -1, 1, 2}));
}

// If the step is halved between two errors, a rule of order p divides the error by 2^p, which
// gives the expected ratios 2 and 16.
TEST(JetTester, RatiosShowTheOrderOfTheRule) {
  KnownJet const jet;
  Settings s;
  // dy_0/dx_0 and d2y_0/dx_1dx_0 (sin x0 e^x1 along x0), which no rule
  // differences exactly.
  s.matrixEntry = MatrixEntry::E11;
  ForwardDifference const forward;
  FourthOrderCentralDifference const fourth;
  struct Case {
    FiniteDifference const* rule;
    unsigned order;
    double h;
    double ratio;
    double tolerance;
  };
  // The fourth-order rule gets the larger step because its error falls as h^4: starting from 1e-2,
  // the smallest error would come close to the rounding noise of the quotient and spoil the second
  // ratio.
  for (Case const& c : {Case{&forward, 0, 1e-2, 2.0, 0.02}, Case{&fourth, 0, 5e-2, 16.0, 0.2},
                        Case{&forward, 1, 1e-2, 2.0, 0.02}, Case{&fourth, 1, 5e-2, 16.0, 0.2}}) {
    s.order = c.order;
    V2 const h(c.h);
    JetTester<2, 2> tester(jet, *c.rule, h, s.order, s.matrixEntry, s.tensorEntry);
    // The point form has no grid to take a point from, so the point is set before make(). At x0 =
    // 0.4 neither the sine nor the cosine vanishes, so the leading error terms do not cancel.
    tester.testPoint() = makeVector(0.4, 0.7);
    tester.make();
    auto const& r = tester.results();
    // Rows 0 to 2 hold the errors for shrinking steps, rows 3 and 4 the ratios of neighbouring
    // errors.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_GT(r[0][0], r[1][0]);
    // The tolerance is relative: 2 * 0.02 = 0.04 for the forward rule and 16 * 0.2 = 3.2 for the
    // fourth-order one.
    EXPECT_NEAR(r[3][0], c.ratio, c.ratio * c.tolerance) << "order " << c.order << " h " << c.h;
    EXPECT_NEAR(r[4][0], c.ratio, c.ratio * c.tolerance) << "order " << c.order << " h " << c.h;
    EXPECT_DOUBLE_EQ(r[3][0], r[0][0] / r[1][0]);
  }
}

TEST(JetTester, AWrongDerivativeShowsAsAnErrorThatDoesNotShrink) {
  KnownJet const wrong(0.1, 0.1);
  Settings s;
  FourthOrderCentralDifference const fourth;
  // With this step the rule's own error is far below 1e-6, so what remains is the offset of 0.1
  // and the ratios become 0.1 / 0.1 = 1.
  V2 const h(1e-3);
  JetTester<2, 2> tester(wrong, fourth, h, s.order, s.matrixEntry, s.tensorEntry);
  tester.testPoint() = makeVector(0.4, 0.7);
  for (unsigned order : {0u, 1u}) {
    // Order 0 compares differences of y with Dy(1, 0), order 1 differences of Dy(0, 1) along x0
    // with D2y[0](1, 0). Each order thus meets one of the two offsets.
    s.order = order;
    tester.make();
    auto const& r = tester.results();
    for (std::size_t m = 0; m < 3; ++m) EXPECT_NEAR(r[m][0], 0.1, 1e-6);
    EXPECT_NEAR(r[3][0], 1.0, 1e-4);
    EXPECT_NEAR(r[4][0], 1.0, 1e-4);
  }
  // The entry decides what is tested: (1,1) of the Jacobian and (1,1,2)
  // (d2y_0/dx_0dx_1, the Jacobian entry (0, 0) along axis 1) are right.
  s.order = 0;
  s.matrixEntry = MatrixEntry::E11;
  tester.make();
  EXPECT_LT(tester.results()[0][0], 1e-9);
  s.order = 1;
  s.tensorEntry = TensorEntry::E112;
  tester.make();
  EXPECT_LT(tester.results()[0][0], 1e-9);
}

TEST(JetErrorMapping, EntryIndicesAndReferenceError) {
  KnownJet const wrong(0.1, 0.0);
  Settings s;
  FourthOrderCentralDifference const fourth;
  V2 const h(1e-3);
  JetErrorMapping<2, 2> mapping(wrong, fourth, h, s.order, s.matrixEntry, s.tensorEntry);
  EXPECT_EQ(mapping.i(), 1u);  // (2,1): i = 1, j = 0
  EXPECT_EQ(mapping.j(), 0u);
  s.order = 1;
  // The entry names count from one and the indices from zero. With order 1 the three digits are
  // the output, the Jacobian column and the axis of differencing.
  s.tensorEntry = TensorEntry::E121;
  mapping.zero_reference_error();
  EXPECT_EQ(mapping.i(), 0u);  // (1,2,1): i = 0, j = 1, k = 0
  EXPECT_EQ(mapping.j(), 1u);
  EXPECT_EQ(mapping.k(), 0u);
  s.order = 0;
  V2 const x = makeVector(0.4, 0.7);
  mapping.collect_reference_error(x);
  EXPECT_NEAR(mapping.reference_error(), 0.1, 1e-6);
  VecMat::FixedVector<double, 1> out;
  mapping.evaluate(out, x);
  // The point is the one the reference was collected at, so the mapped value is exactly 0 although
  // the error there is 0.1.
  EXPECT_EQ(out[0], 0.0);
  // An order the mapping does not test leaves the output alone.
  s.order = 2;
  mapping.zero_reference_error();
  // 42 is a marker that no computed error would leave behind, so finding it again shows that
  // evaluate() did not write.
  out[0] = 42.0;
  mapping.evaluate(out, x);
  EXPECT_EQ(out[0], 42.0);
}

TEST(JetTester, TinyErrorsGiveZeroRatios) {
  // A linear jet with a step that the rule differences exactly.
  class Linear : public Jet<2, 2> {
  public:
    using Jet<2, 2>::evaluate;
    void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& x, unsigned) const override {
      // The default entry E21 tests dy_1/dx_0. Since y_1 = 3 * 2 = 6 at both x0 = 1 and x0 = 1.5,
      // the difference is exactly 0, as is Dy(1, 0).
      y = makeVector(2 * x[0] + x[1], 3 * x[1]);
      Dy(0, 0) = 2;
      Dy(0, 1) = 1;
      Dy(1, 0) = 0;
      Dy(1, 1) = 3;
    }
  } const jet;
  Settings s;
  ForwardDifference const forward;
  V2 const h(0.5);
  JetTester<2, 2> tester(jet, forward, h, s.order, s.matrixEntry, s.tensorEntry);
  tester.testPoint() = makeVector(1.0, 2.0);
  tester.make();
  // Dividing zero errors would give NaN, which compares unequal to 0, so this also checks that the
  // ratios avoid the division.
  for (std::size_t m = 0; m < 5; ++m) EXPECT_EQ(tester.results()[m][0], 0.0) << m;
}

TEST(JetTester, GridFormAveragesOverTheInteriorNodes) {
  KnownJet const jet;
  Settings s;
  FourthOrderCentralDifference const fourth;
  // 3 x 3 points on [0, 1] x [0.5, 1.5]: the single interior node (1, 1) at
  // (0.5, 1), spacing 0.5, step 0.5 / 2 (the widest stencil offset).
  Grid<2> const grid(Domain<2>(makeVector(0.0, 0.5), makeVector(1.0, 1.5), Shape::Rectangular),
                     VecMat::FixedVector<unsigned long, 2>(3ul), VecMat::FixedVector<unsigned long, 2>(0ul));
  JetTester<2, 2> gridTester(jet, fourth, grid, s.order, s.matrixEntry, s.tensorEntry);
  EXPECT_DOUBLE_EQ(gridTester.getGridStepSize(), 0.25);
  // No test point is set here: the grid form chooses its own, which is checked below. With one
  // interior node the average is that node's result, so all five rows must match the point form.
  gridTester.make();
  V2 const h(0.25);
  JetTester<2, 2> pointTester(jet, fourth, h, s.order, s.matrixEntry, s.tensorEntry);
  pointTester.testPoint() = makeVector(0.5, 1.0);
  pointTester.make();
  ASSERT_EQ(gridTester.results().size(), 5u);
  for (std::size_t m = 0; m < 5; ++m) EXPECT_DOUBLE_EQ(gridTester.results()[m][0], pointTester.results()[m][0]);
  EXPECT_EQ(gridTester.testPoint(), makeVector(0.5, 1.0));

  // 5 x 4 points: the mean of the 3 x 2 interior nodes, drawn at node (2, 2).
  Grid<2> const wide(Domain<2>(makeVector(0.0, 0.5), makeVector(1.0, 1.5), Shape::Rectangular),
                     makeVector(5ul, 4ul), VecMat::FixedVector<unsigned long, 2>(0ul));
  JetTester<2, 2> wideTester(jet, fourth, wide, s.order, s.matrixEntry, s.tensorEntry);
  wideTester.make();
  double const step = wideTester.getGridStepSize();
  // The spacings are 1 / 4 and 1 / 3. The smaller one counts, divided by the widest offset 2: 0.25
  // / 2 = 0.125.
  EXPECT_DOUBLE_EQ(step, 0.125);
  double sum = 0;
  V2 const oneStep(step);
  JetTester<2, 2> one(jet, fourth, oneStep, s.order, s.matrixEntry, s.tensorEntry);
  // The indices run from 0 to 4 and from 0 to 3, so leaving out the border nodes leaves 1 to 3 and
  // 1 to 2.
  for (unsigned long i = 1; i <= 3; ++i)
    for (unsigned long j = 1; j <= 2; ++j) {
      one.testPoint() = wide.local_coords(makeVector(i, j));
      one.make();
      sum += one.results()[0][0];
    }
  EXPECT_NEAR(wideTester.results()[0][0], sum / 6, 1e-15);
  // Both grids fit half the point count in integer division: 5 / 2 and 4 / 2 give node (2, 2), and
  // 3 / 2 on each axis gave (1, 1).
  EXPECT_EQ(wideTester.testPoint(), wide.local_coords(makeVector(2ul, 2ul)));
}

TEST(JetTester, GridsWithoutInteriorNodesAreRefused) {
  KnownJet const jet;
  Settings s;
  FourthOrderCentralDifference const fourth;
  plenar::Space const space("State", 2);
  struct Case {
    unsigned long n0, n1;
    Shape shape;
    bool testable;
  };
  // Two points on an axis are both border points. A triangle with three nodes per side has border
  // nodes alone, while four per side leave exactly one inside, hence the different answers for 3 x
  // 3 and 4 x 4.
  for (Case const& c : {Case{2, 5, Shape::Rectangular, false}, Case{5, 1, Shape::Rectangular, false},
                        Case{3, 3, Shape::Triangular, false}, Case{4, 4, Shape::Triangular, true},
                        Case{3, 3, Shape::Rectangular, true}}) {
    Grid<2> const grid(Domain<2>(makeVector(0.0, 0.5), makeVector(1.0, 1.5), c.shape), makeVector(c.n0, c.n1),
                       VecMat::FixedVector<unsigned long, 2>(0ul));
    JetTester<2, 2> tester(jet, fourth, grid, s.order, s.matrixEntry, s.tensorEntry);
    // Nothing made yet: nothing drawn.
    EXPECT_TRUE(objects(tester.geomObj(space)).empty());
    testing::internal::CaptureStderr();
    tester.make();
    std::string const err = testing::internal::GetCapturedStderr();
    std::string const label = std::to_string(c.n0) + " x " + std::to_string(c.n1);
    if (c.testable) {
      EXPECT_EQ(err, "") << label;
      EXPECT_EQ(tester.results().size(), 5u) << label;
      EXPECT_FALSE(objects(tester.geomObj(space)).empty());
    } else {
      // The refusal is a message and not an exception, so a caller recognises it by the results
      // staying empty.
      EXPECT_EQ(err, "JetTester<N, M>::make(): not enough grid points\n") << label;
      EXPECT_TRUE(tester.results().empty()) << label;
      EXPECT_TRUE(objects(tester.geomObj(space)).empty()) << label;
    }
  }
}

TEST(JetTester, PictureShowsErrorsAboveAndRatiosBelow) {
  KnownJet const jet;
  Settings s;
  ForwardDifference const forward;
  V2 const h(1e-2);
  JetTester<2, 2> tester(jet, forward, h, s.order, s.matrixEntry, s.tensorEntry);
  tester.testPoint() = makeVector(0.4, 0.7);
  tester.make();
  plenar::Space const space("State", 2);
  std::list<plenar::GeomObj> const scene = objects(tester.geomObj(space));
  ASSERT_EQ(scene.size(), 2u);
  auto const& r = tester.results();
  std::ostringstream above, below;
  // The streams use the default number format, so the expected strings depend on the picture
  // writing its numbers the same way.
  above << r[0][0] << " >> " << r[1][0] << " >> " << r[2][0];
  below << r[3][0] << " or " << r[4][0];
  plenar::ActualText const& a = text(scene.front());
  plenar::ActualText const& b = text(scene.back());
  EXPECT_EQ(a.text(), above.str());
  EXPECT_EQ(a.text_position(), plenar::Graphics::Above);
  EXPECT_EQ(b.text(), below.str());
  EXPECT_EQ(b.text_position(), plenar::Graphics::Below);
  // Both texts share the test point as origin; the positions Above and Below alone keep them
  // apart.
  EXPECT_EQ(a.origin(), (std::vector<double>{0.4, 0.7}));
  EXPECT_EQ(b.origin(), (std::vector<double>{0.4, 0.7}));
}

// The test law with a viscosity matrix that depends on the state:
// B = [[u, u v], [v^2, 1]], DB[i](j, k) = dB(i, j)/dU_k.
class ViscousLaw : public TestLaw {
public:
  using TestLaw::evaluate;
  void evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const override {
    double const u = U[0], v = U[1];
    B = DMat(std::span<double const>(std::array<double, 4>{u, u * v, v * v, 1}));
    if (order >= 1) {
      // Rows belong to j and columns to k. For B(0, 1) = u v the second row is (v, u), and for
      // B(1, 0) = v^2 the first row of DB[1] is (0, 2 v).
      DB[0] = DMat(std::span<double const>(std::array<double, 4>{1, 0, v, u}));
      DB[1] = DMat(std::span<double const>(std::array<double, 4>{0, 2 * v, 0, 0}));
    }
  }
};

TEST(ConsLawTester, EveryFieldOfTheLawPassesWithItsOwnDerivatives) {
  ViscousLaw const law;
  FourthOrderCentralDifference const fourth;
  V2 const h(1e-2);
  unsigned order = 0;
  FieldMode mode = FieldMode::Flux;
  MatrixEntry matrixEntry = MatrixEntry::E11;
  TensorEntry tensorEntry = TensorEntry::E111;
  ConsLawTester<2> tester(law, fourth, h, order, mode, matrixEntry, tensorEntry);
  tester.testPoint() = makeVector(0.3, 0.6);
  for (FieldMode m : {FieldMode::Accumulation, FieldMode::Flux, FieldMode::Viscosity})
    for (unsigned o : {0u, 1u})
      for (int e = 0; e < 8; ++e) {
        // This combination asks for tester order 2, which yields no new values; it is checked
        // separately after the loop.
        if (m == FieldMode::Viscosity && o == 1) continue;
        mode = m;
        order = o;
        // The casts rely on the enumerators being numbered from 0 without gaps. Eight steps visit
        // each tensor entry once and each matrix entry twice.
        matrixEntry = static_cast<MatrixEntry>(e % 4);
        tensorEntry = static_cast<TensorEntry>(e);
        tester.make();
        // The viscosity matrix takes the place of the Jacobian, so its first derivatives are
        // tested one order higher than the user's order says.
        EXPECT_EQ(tester.testerOrder(), m == FieldMode::Viscosity ? o + 1 : o);
        ASSERT_EQ(tester.results().size(), 5u);
        EXPECT_LT(tester.results()[0][0], 1e-10) << static_cast<int>(m) << ' ' << o << ' ' << e;
      }
  // The viscosity with the user order 1 asks the tester for order 2: no new
  // values.
  mode = FieldMode::Flux;
  order = 0;
  tester.make();
  // This has to be a copy: a reference to the tester's results would compare them with themselves
  // after the next make().
  auto const before = tester.results();
  mode = FieldMode::Viscosity;
  order = 1;
  tester.make();
  EXPECT_EQ(tester.testerOrder(), 2u);
  for (std::size_t m = 0; m < 5; ++m) EXPECT_EQ(tester.results()[m][0], before[m][0]);
}

TEST(ConsLawToJet, TheFieldsOfTheLaw) {
  ViscousLaw const law;
  FieldMode mode = FieldMode::Accumulation;
  ConsLawToJet<2> const jet(law, mode);
  EXPECT_EQ(jet.max_order, law.max_order());
  V2 const U = makeVector(0.3, 0.6);
  ConsLawToJet<2>::DVecM y;
  ConsLawToJet<2>::Jacobian Dy;
  ConsLawToJet<2>::Hessians D2y;
  jet.evaluate(y, Dy, D2y, U, 2);
  V2 G, F;
  ConsLaw<2>::DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 2);
  EXPECT_EQ(y, G);
  // The jet was built before this change and still follows it, so the mode variable must outlive
  // the jet.
  mode = FieldMode::Flux;
  jet.evaluate(y, Dy, D2y, U, 2);
  EXPECT_EQ(y, F);
  EXPECT_EQ(Dy(1, 0), DF(1, 0));
  EXPECT_EQ(D2y[1](0, 1), D2F[1](0, 1));
  // The viscosity: nothing with order 0, B as the Jacobian, dB/dU_k of
  // entry (i, j) at D2y[i](j, k).
  mode = FieldMode::Viscosity;
  // The law has no vector whose Jacobian is B, so y must stay untouched in this mode; -1 shows any
  // write to it.
  y = V2(-1.0);
  jet.evaluate(y, Dy, D2y, U, 0);
  EXPECT_EQ(y, V2(-1.0));
  jet.evaluate(y, Dy, D2y, U, 2);
  // The law's order is one lower than the jet's: its order 1 already delivers DB, which the jet
  // hands out as second derivatives at order 2.
  law.evaluate(B, DB, U, 1);
  EXPECT_EQ(y, V2(-1.0));
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      EXPECT_EQ(Dy(i, j), B(i, j));
      for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(D2y[i](j, k), DB[i](j, k));
    }
}

TEST(ShowJetError, MakesTheErrorAtThePointTheReferenceOfTheMapping) {
  KnownJet const wrong(0.1, 0.0);
  Settings s;
  FourthOrderCentralDifference const fourth;
  V2 const h(1e-3);
  JetErrorMapping<2, 2> mapping(wrong, fourth, h, s.order, s.matrixEntry, s.tensorEntry);
  V2 point = makeVector(0.4, 0.7);
  ShowJetError<2, 2> show(mapping, point);
  // make() also changes the mapping that was passed in: the error found at the point becomes its
  // reference, which is why the mapping gives 0 there afterwards.
  show.make();
  EXPECT_NEAR(show.error(), 0.1, 1e-6);
  EXPECT_EQ(show.drawnPoint(), point);
  VecMat::FixedVector<double, 1> out;
  mapping.evaluate(out, point);
  EXPECT_EQ(out[0], 0.0);
  plenar::Space const space("State", 2);
  plenar::GeomObj const picture = show.geomObj(space);
  // The label has two decimals in scientific form, so the tiny deviation from 0.1 does not show.
  EXPECT_EQ(text(picture).text(), "1.00e-01");
  EXPECT_EQ(text(picture).text_position(), plenar::Graphics::AboveRight);
  EXPECT_EQ(text(picture).origin(), (std::vector<double>{0.4, 0.7}));

  // The law's version: the viscosity with user order 0 is tested as order 1.
  ViscousLaw const law;
  unsigned order = 0;
  FieldMode mode = FieldMode::Viscosity;
  MatrixEntry matrixEntry = MatrixEntry::E11;
  // E212 means B(1, 0) = v^2 along the second axis, with the derivative 2 * 0.7 = 1.4. Since the
  // tested order is 1, i() follows this entry and not E11, which would give 0.
  TensorEntry tensorEntry = TensorEntry::E212;
  ShowConsLawError<2> lawError(law, fourth, h, point, order, mode, matrixEntry, tensorEntry);
  lawError.make();
  EXPECT_EQ(lawError.captured_order(), 1u);
  EXPECT_EQ(lawError.i(), 1u);
  EXPECT_LT(lawError.error(), 1e-10);
}

}  // namespace

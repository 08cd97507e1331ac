// Eigen-directions and their arrows for a table of linear fields whose
// eigenvectors are not orthogonal, and the printed eigenvalues.
#include <sstream>

#include <ostream>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/EigenvectorsResult.h"

using namespace profiletest;
using plenar::ArrowForm;

namespace {

// f(U) = A (U - c).
class LinearJet : public Jet<2, 2> {
public:
  // The field vanishes at c, which makes c the equilibrium at which the tests take the
  // eigenvectors.
  LinearJet(M2 const& A, V2 const& c) : Jet<2, 2>(1), A_(A), c_(c) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& J, Hessians&, DVecN const& U, unsigned order) const override {
    f = A_ * (U - c_);
    // The Jacobian is the constant matrix A, filled in only when first derivatives are asked for.
    // The Hessians are left untouched.
    if (order >= 1) J = A_;
  }

private:
  M2 A_;
  V2 c_;
};

// Eigenvalues l1 (eigenvector (1, 0)) and l2 (eigenvector (1, 1)).
M2 skewed(double l1, double l2) { return m2(l1, l2 - l1, 0, l2); }

// Entries 0 and 1 belong to the first eigenpair, 2 and 3 to the second; flags holds the expected
// reversedHead.
struct ArrowCase {
  char const* name;
  M2 A;
  ArrowForm forms[4];
  bool flags[4];
};

// Failures name the case.
void PrintTo(ArrowCase const& c, std::ostream* os) { *os << c.name; }

// With distinct magnitudes the larger one gets the double head: for -1 and 2 the second pair, for
// -3 and -1 the first. Negative eigenvalues reverse the head so that it points in. In nearly_zero
// both magnitudes lie below the epsilon of 0.001 passed by the test; only the shaft is left, and
// the flag is true even for the positive 0.0003.
ArrowCase const arrowCases[] = {
    {"saddle", skewed(-1, 2),
     {ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::DOUBLE_ARROW_HEAD,
      ArrowForm::DOUBLE_ARROW_HEAD},
     {true, true, false, false}},
    // A saddle whose eigenvalues have equal magnitudes is still a saddle.
    {"saddle_equal_magnitudes", skewed(-1, 1),
     {ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD,
      ArrowForm::SINGLE_ARROW_HEAD},
     {true, true, false, false}},
    {"attracting_star", m2(-1, 0, 0, -1),
     {ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD,
      ArrowForm::SINGLE_ARROW_HEAD},
     {true, true, true, true}},
    {"repelling_star", m2(2, 0, 0, 2),
     {ArrowForm::DOUBLE_ARROW_HEAD, ArrowForm::DOUBLE_ARROW_HEAD, ArrowForm::DOUBLE_ARROW_HEAD,
      ArrowForm::DOUBLE_ARROW_HEAD},
     {false, false, false, false}},
    {"nearly_zero", skewed(-0.0002, 0.0003),
     {ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT},
     {true, true, true, true}},
    {"stable_node", skewed(-3, -1),
     {ArrowForm::DOUBLE_ARROW_HEAD, ArrowForm::DOUBLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD,
      ArrowForm::SINGLE_ARROW_HEAD},
     {true, true, true, true}},
    {"unstable_node", skewed(0.5, 2),
     {ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::SINGLE_ARROW_HEAD, ArrowForm::DOUBLE_ARROW_HEAD,
      ArrowForm::DOUBLE_ARROW_HEAD},
     {false, false, false, false}},
};

class EigenvectorArrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(EigenvectorArrows, FormsAndFlagsFollowTheFlow) {
  ArrowCase const& c = GetParam();
  ProfileLaw law;
  Domain<2> box(v2(-1, -1), v2(1, 1), Shape::Rectangular);
  Grid<2> grid(box, VecMat::makeVector(50ul, 50ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  V2 const center = v2(0.2, -0.1);
  LinearJet jet(c.A, center);
  double delta = 0.025, epsilon = 0.001;
  EigenvectorsResult<2> result(law, scales, jet, delta, epsilon);
  // The point has to be set before make(), which takes the eigenvectors there.
  result.point_ = center;
  result.make();
  auto const& arrows = result.arrows();
  // Fatal, because the loop indexes all four arrows.
  ASSERT_EQ(arrows.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(arrows[i].form, c.forms[i]) << c.name << " arrow " << i;
    EXPECT_EQ(arrows[i].reversedHead, c.flags[i]) << c.name << " arrow " << i;
    // Arrows come in pairs along one eigenvector, the forward one at the even index and its
    // opposite at the odd one.
    EXPECT_EQ(arrows[i].backward, i % 2 == 1) << c.name << " arrow " << i;
    EXPECT_TRUE(near(arrows[i].base, center, 0.0));
  }
  // Each arrow lies along an eigenvector of its eigenpair.
  auto const& pairs = result.eigenpairs().back();
  // Arrow 2k is the forward arrow of pair k. Testing A r = lambda r leaves the length of r open.
  // In the saddle case A has the rows (-1, 3) and (0, 2), so (1, 1) goes to (2, 2), twice itself.
  for (std::size_t k = 0; k < 2; ++k) {
    V2 const r = arrows[2 * k].direction;
    V2 const Ar = c.A * r;
    EXPECT_NEAR(Ar[0], pairs[k].eigenvalue.real * r[0], 1e-12) << c.name;
    EXPECT_NEAR(Ar[1], pairs[k].eigenvalue.real * r[1], 1e-12) << c.name;
  }
  // A second make appends; clear empties.
  result.make();
  // Four arrows from each of the two calls, and one point from each.
  EXPECT_EQ(result.arrows().size(), 8u);
  EXPECT_EQ(result.points().size(), 2u);
  result.clear();
  EXPECT_TRUE(result.arrows().empty());
  EXPECT_TRUE(result.points().empty());
}

// The case names become test names, so they are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LinearFields, EigenvectorArrows, testing::ValuesIn(arrowCases),
                         [](testing::TestParamInfo<ArrowCase> const& info) { return std::string(info.param.name); });

TEST(EigenvectorArrows, SpiralIsOneRecordPointingInWhenStable) {
  ProfileLaw law;
  Domain<2> box(v2(-1, -1), v2(1, 1), Shape::Rectangular);
  Grid<2> grid(box, VecMat::makeVector(50ul, 50ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  double delta = 0.025, epsilon = 0.001;
  for (double re : {-1.0, 1.0}) {
    // The eigenvalues are re - 2i and re + 2i. With no real direction to draw, one record replaces
    // the four arrows, and its head is reversed when re is negative.
    LinearJet jet(m2(re, -2, 2, re), v2(0, 0));
    EigenvectorsResult<2> result(law, scales, jet, delta, epsilon);
    result.make();
    ASSERT_EQ(result.arrows().size(), 1u);
    EXPECT_EQ(result.arrows()[0].form, ArrowForm::SPIRAL);
    EXPECT_EQ(result.arrows()[0].reversedHead, re < 0);
  }
}

// The profile variant at the equilibrium of a complex pair: its printed
// eigenvalues.
TEST(InvManifoldsEigenvectors, PrintsComplexPairs) {
  ProfileLaw law(1.0, 0.0);
  ProfileSetup s(law, -1.0, 1.0, 51);
  V2 ref = v2(0.5, -0.5);
  double speed = 0.6;
  std::vector<ClassPoint<2>> list = {ClassPoint<2>(ref, 0.0)};
  // Changed further down, after eigen is built, and the next make() follows the new value; the
  // variable has to outlive eigen.
  EigenvectorsInfo info = EigenvectorsInfo::Off;
  InvManifoldsEigenvectors<2> eigen(law, s.scales, ref, speed, list, s.config, info);
  eigen.make();
  std::ostringstream os;
  eigen.print(os);
  std::ostringstream point;
  // Written with the vector's own output operator, so the expected text follows its number format.
  point << ref;
  EXPECT_EQ(os.str(), "Equilibrium: " + point.str() +
                          "\n\t1th eigenvalue: -0.35-0.661438i\n\t2th eigenvalue: -0.35+0.661438i\n\n");
  info = EigenvectorsInfo::On;
  // With the switch on, make() itself prints what print() wrote before. The equilibrium appears
  // once although this is the second make(), so results are replaced and not appended.
  std::string const err = captureStderr([&] { eigen.make(); });
  EXPECT_EQ(err, os.str());
  std::vector<ClassPoint<2>> none;
  InvManifoldsEigenvectors<2> empty(law, s.scales, ref, speed, none, s.config, info);
  // Without any equilibrium only the closing newline is printed.
  EXPECT_EQ(captureStderr([&] { empty.make(); }), "\n");
}

}  // namespace

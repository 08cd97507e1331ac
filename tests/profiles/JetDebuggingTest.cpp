// The derivative checks of a profile field, run as the package's command
// lines over a field whose finite-difference errors are known in closed
// form.
//
// The law G = U, F = (sin u, sin v), B = I has the profile field
// f = (sin u - sin u- - s (u - u-), sin v - sin v- - s (v - v-)) with
// J = diag(cos u - s, cos v - s) and second derivatives -sin u, -sin v on
// the diagonals. The fourth-order central difference of sin with step h is
// cos x (8 sin h - sin 2h) / (6h), so the error of J(0, 0) at (x, y) is
// |cos x| c(h) and that of d2 f0 / du2 is |sin x| c(h), with
// c(h) = |1 - (8 sin h - sin 2h) / (6h)| = h^4/30 + O(h^6): the errors fall
// by 16 when the step halves.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kestra/Frame.h"
#include "plenar/Map.h"
#include "plenar/Space.h"
#include "plenar/SourceScene.h"
#include "plenar/View2d.h"
#include "ProfileFixtures.h"
#include "commands/CommandStore.h"
#include "app/JetDebuggingPackage.h"
#include "commands/PanelCreatorCommand.h"
#include "orbits/ProfileODEJet.h"
#include "riemann/contour/FourthOrderCentralDifference.h"

using namespace profiletest;

namespace {

class SineLaw : public TestLawInit, public ConsLaw<2> {
public:
  SineLaw() : ConsLaw<2>(static_cast<TestLawInit const&>(*this)) {}
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    G = U;
    F = v2(std::sin(U[0]), std::sin(U[1]));
    if (order >= 1) {
      DG = m2(1, 0, 0, 1);
      DF = m2(std::cos(U[0]), 0, 0, std::cos(U[1]));
    }
    if (order >= 2) {
      D2G = Hessians(m2(0, 0, 0, 0));
      D2F[0] = m2(-std::sin(U[0]), 0, 0, 0);
      D2F[1] = m2(0, 0, 0, -std::sin(U[1]));
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned order) const override {
    B = m2(1, 0, 0, 1);
    if (order >= 1) DB = Hessians(m2(0, 0, 0, 0));
  }
};

double c(double h) { return std::fabs(1.0 - (8.0 * std::sin(h) - std::sin(2.0 * h)) / (6.0 * h)); }

class Identity : public plenar::Map {
public:
  explicit Identity(plenar::Space const& s) : Map(s, s) {}
  void apply(std::span<double const> in, std::span<double> out) const override {
    for (std::size_t k = 0; k < in.size(); ++k) out[k] = in[k];
  }
  void apply_inverse(std::span<double const> in, std::span<double> out) const override { apply(in, out); }
};

// The package over the profile field of the sine law on [-1, 1]^2, with the
// settings it reads held here.
struct Package {
  Package()
      : box(v2(-1, -1), v2(1, 1), Shape::Rectangular),
        boundary(box),
        grid(box, VecMat::makeVector(17ul, 17ul), VecMat::makeVector(0ul, 0ul)),
        jet(law, ref, speed, viscosityType, adjugate),
        setup(commands, panels),
        scene(space),
        map(space),
        view(space, plenar::Frame::root(), "State", 0, 0, 0, 200, 200),
        package(commands, setup, scene, map, inputMode, grid, flowResolution, boundary, jet, point, rule, step, order,
                matrixEntry, tensorEntry, parallelMode),
        store(commands) {
    jet.init(false);
    package.commandsGroupSetup("Sine Jet", view);
  }
  void run(std::string const& name, std::string const& args = "") { store.execute(name, args); }

  SineLaw law;
  V2 ref = v2(0.1, -0.2);
  double speed = 0.3;
  ViscosityMatrixType viscosityType = ViscosityMatrixType::Identity;
  AdjugateChoice adjugate = AdjugateChoice::UseInverse;
  Domain<2> box;
  Boundary<2> boundary;
  Grid<2> grid;
  VecMat::FixedVector<unsigned long, 2> flowResolution = VecMat::makeVector(5ul, 5ul);
  ProfileODEJet<2> jet;
  V2 point = v2(0.0, 0.0);
  FourthOrderCentralDifference rule;
  V2 step = v2(0.1, 0.1);
  unsigned order = 0;
  MatrixEntry matrixEntry = MatrixEntry::E11;
  TensorEntry tensorEntry = TensorEntry::E111;
  ParallelMode parallelMode = ParallelMode::Serial;
  InputMode inputMode{};
  CommandFactory commands;
  PanelFactory panels;
  CommandSetup setup;
  plenar::Space space{"State", 2};
  plenar::SourceScene scene;
  Identity map;
  plenar::View2d view;
  JetDebuggingPackage package;
  CommandStore store;
};

// The four command families under the group name; "Jet" appears twice in
// the error display's names, and the grid and flow commands have no point
// forms.
TEST(JetDebuggingPackage, EnrollsTheTenNamesOfItsGroup) {
  Package p;
  for (std::string const name :
       {"Sine Jet Convergence", "Redraw Sine Jet Convergence", "Sine Jet Convergence at point",
        "Sine Jet Convergence at provided point", "Sine Jet Convergence on Grid", "Sine Jet Error Flow",
        "Sine Jet Jet Error", "Redraw Sine Jet Jet Error", "Sine Jet Jet Error at point",
        "Sine Jet Jet Error at provided point"})
    EXPECT_TRUE(p.commands.enrolled(name)) << name;
  for (std::string const name :
       {"Sine Jet Error", "Redraw Sine Jet Convergence on Grid", "Sine Jet Convergence on Grid at point",
        "Redraw Sine Jet Error Flow", "Sine Jet Error Flow at provided point"})
    EXPECT_FALSE(p.commands.enrolled(name)) << name;
  // A second enrolment of the group is refused with the registry's warning.
  std::string const err = captureStderr([&] { p.package.commandsGroupSetup("Sine Jet", p.view); });
  EXPECT_NE(err.find("WARNING: "), std::string::npos);
}

// "Convergence at point" tests at the state it reads: E(h), E(h/2), E(h/4)
// are |cos x| c(h), |cos x| c(h/2), |cos x| c(h/4) for J(0, 0) and the
// same with |sin x| for d2 f0 / du2; entries that the field has exactly
// (the linear off-diagonal parts) stay at rounding level.
TEST(JetDebuggingPackage, ConvergenceAtPointGivesTheClosedFormErrors) {
  Package p;
  JetTester<2, 2> const& tester = p.package.pointTester();
  double const h = 0.1;
  struct Case {
    unsigned order;
    MatrixEntry matrixEntry;
    TensorEntry tensorEntry;
    V2 at;
    double factor;  // of c(h); 0 for an entry the differences reproduce
  };
  double const x = 0.4, y = -0.7;
  for (Case const& k : {Case{0, MatrixEntry::E11, TensorEntry::E111, v2(x, y), std::cos(x)},
                        Case{0, MatrixEntry::E22, TensorEntry::E111, v2(x, y), std::cos(y)},
                        Case{0, MatrixEntry::E12, TensorEntry::E111, v2(x, y), 0.0},
                        Case{1, MatrixEntry::E11, TensorEntry::E111, v2(x, y), std::fabs(std::sin(x))},
                        Case{1, MatrixEntry::E11, TensorEntry::E222, v2(x, y), std::fabs(std::sin(y))},
                        Case{1, MatrixEntry::E11, TensorEntry::E112, v2(x, y), 0.0}}) {
    p.order = k.order;
    p.matrixEntry = k.matrixEntry;
    p.tensorEntry = k.tensorEntry;
    p.run("Sine Jet Convergence at point", "0.4 -0.7");
    EXPECT_EQ(tester.testPoint(), k.at);
    ASSERT_EQ(tester.results().size(), 5u);
    std::string const what = "order " + std::to_string(k.order);
    if (k.factor == 0.0) {
      for (std::size_t m = 0; m < 3; ++m) EXPECT_LT(tester.results()[m][0], 1e-13) << what;
      continue;
    }
    for (std::size_t m = 0; m < 3; ++m) {
      double const expected = k.factor * c(h / std::pow(2.0, static_cast<double>(m)));
      EXPECT_NEAR(tester.results()[m][0], expected, 1e-6 * expected + 1e-13) << what << " step h/" << (1 << m);
    }
    // The rule is of fourth order: ratios near 2^4.
    EXPECT_NEAR(tester.results()[3][0], 16.0, 0.1) << what;
    EXPECT_NEAR(tester.results()[4][0], 16.0, 0.1) << what;
  }
  // The step is read at every make: halving it makes the new E(h) the old
  // E(h/2), with nothing rebuilt.
  p.order = 0;
  p.matrixEntry = MatrixEntry::E11;
  p.run("Sine Jet Convergence at provided point");
  double const before = tester.results()[1][0];
  p.step = v2(0.05, 0.05);
  p.run("Sine Jet Convergence at provided point");
  EXPECT_DOUBLE_EQ(tester.results()[0][0], before);
  // A picture of errors and ratios was drawn into the scene.
  EXPECT_FALSE(p.scene.is_empty());
}

// "Convergence on Grid" averages over the interior nodes with the step half
// the grid spacing (the widest stencil point lands on a neighbour node).
TEST(JetDebuggingPackage, ConvergenceOnGridAveragesTheInteriorNodes) {
  Package p;
  p.run("Sine Jet Convergence on Grid");
  JetTester<2, 2> const& tester = p.package.gridTester();
  ASSERT_EQ(tester.results().size(), 5u);
  double const h = 2.0 / 16 / 2;
  double mean = 0.0;
  for (unsigned long i = 1; i + 1 < 17; ++i) mean += std::fabs(std::cos(-1.0 + 2.0 * static_cast<double>(i) / 16));
  mean /= 15;
  for (std::size_t m = 0; m < 3; ++m) {
    double const expected = mean * c(h / std::pow(2.0, static_cast<double>(m)));
    EXPECT_NEAR(tester.results()[m][0], expected, 1e-5 * expected) << m;
  }
  EXPECT_NEAR(tester.results()[3][0], 16.0, 0.1);
}

// "Jet Error at point" shows the error at the picked state and makes it
// the reference of the shared mapping; "Error Flow" then draws the level
// sets |cos u| = |cos x0| through its seeds: the vertical lines u = +-x0.
TEST(JetDebuggingPackage, JetErrorAndErrorFlowOverTheSharedMapping) {
  Package p;
  p.run("Sine Jet Jet Error at point", "0.4 -0.7");
  EXPECT_EQ(p.point, v2(0.4, -0.7));
  EXPECT_NEAR(p.package.errorDisplay().error(), std::cos(0.4) * c(0.1), 1e-6 * c(0.1));
  std::string const err = captureStderr([&] { p.run("Redraw Sine Jet Jet Error"); });
  EXPECT_EQ(err, "");
  p.run("Sine Jet Error Flow");
  JetErrorFlow<2, 2> const& flow = p.package.errorFlow();
  ASSERT_FALSE(flow.curves().empty());
  std::set<long> xs;
  for (auto const& curve : flow.curves()) {
    ASSERT_FALSE(curve.empty());
    double const u = curve.front()[0];
    for (V2 const& U : curve) EXPECT_NEAR(U[0], u, 1e-3) << U;
    xs.insert(std::lround(u * 4));
  }
  // Seeds at u = -0.75 and -0.25 (the flow's cells are 0.5 wide).
  EXPECT_EQ(xs, (std::set<long>{-3, -1, 1, 3}));
  EXPECT_TRUE(flow.arrows().empty());
}

}  // namespace

// The reporter that draws into plot windows, on a real (virtual) display: the
// windows it builds, the plot ranges with their margins and the throttle
// during a simulation.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include "ScalarLaws.h"

#include "tqx/PlenarReporter.h"
#include "tqx/RiemannProblem.h"

#include <kestra/GUI.h>
#include <plenar/Plenar.h>
#include <plenar/Polyline.h>
#include <plenar/Scene.h>
#include <doral/nice_range.h>

#include <omp.h>

using plenar::GUI;

namespace {

// The tests drive reporters through start and make, then read the outcome back from plots, maps,
// plotSpaces and scene. A GoogleTest environment opens the GUI once before the first test, because
// the reporters need a display. Windows come from start, so tests that look at a plot call it
// before make. A counting subclass forwards to the real reporter, which lets the last test compare
// how often a simulation asks to draw with how often it draws.
class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_tqx_display";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    ASSERT_TRUE(GUI::hasDisplay());
    EXPECT_EQ(plenar::initPlenar("test_tqx_display"), 1);
  }
};
// The initializer registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so nothing here may delete it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

class CountingPlenarReporter : public PlenarReporter {
public:
  using PlenarReporter::PlenarReporter;
  bool timetomake() override {
    ++asked;
    return PlenarReporter::timetomake();
  }
  void make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
            bool final) override {
    // The final call counts here too, so finals is a part of made and not an addition to it.
    ++made;
    if (final) ++finals;
    PlenarReporter::make(solution, mesh, t, final);
  }
  int asked = 0, made = 0, finals = 0;
};

// The caller owns the returned reporter; the tests put it in a unique_ptr at once. Group {0} plots
// u and group {1} plots v, the numbers being indices into componentNames.
PlenarReporter* twoPlots(int* argc, char** argv) {
  auto* r = new PlenarReporter(argc, argv, "solution", 2);
  r->plotGroups = {{0}, {1}};
  r->componentNames = {"u", "v"};
  return r;
}

TEST(PlenarReporter, BuildsOnePlotPerGroupOverAThreeDimensionalSpace) {
  std::unique_ptr<PlenarReporter> r(twoPlots(nullptr, nullptr));
  EXPECT_EQ(r->space.dim(), 3u);
  EXPECT_TRUE(r->plots.empty());
  r->start();
  ASSERT_EQ(r->plots.size(), 2u);
  ASSERT_EQ(r->maps.size(), 2u);
  ASSERT_EQ(r->plotSpaces.size(), 2u);
  EXPECT_EQ(r->plotSpaces[0].name(), "(x, u)-space");
  EXPECT_EQ(r->plotSpaces[1].name(), "(x, v)-space");
  EXPECT_EQ(r->plotSpaces[1].dim(), 2u);
  r->start();  // a second run reuses the windows
  EXPECT_EQ(r->plots.size(), 2u);
}

TEST(PlenarReporter, MakeBeforeStartOnlyRebuildsTheScene) {
  std::unique_ptr<PlenarReporter> r(twoPlots(nullptr, nullptr));
  r->make({{1, 2}, {3, 4}}, {0, 1}, 0, false);
  EXPECT_TRUE(r->plots.empty());
  EXPECT_EQ(r->scene.n_objects(), 1u);
}

TEST(PlenarReporter, RangesHaveMarginsAndNiceBounds) {
  std::unique_ptr<PlenarReporter> r(twoPlots(nullptr, nullptr));
  r->start();
  const std::vector<double> mesh{0.1, 0.5, 0.93};
  r->make({{1, 3, 2}, {-1, -1, -1}}, mesh, 0, false);
  // The x range gets no margin, the y range 15 percent of its spread on either side: u runs from 1
  // to 3, so 0.15 * 2 = 0.3 gives 0.7 and 3.3 before nice_range.
  double x0 = 0.1, x1 = 0.93, y0 = 1 - 0.3, y1 = 3 + 0.3;
  plenar::nice_range(x0, x1);
  plenar::nice_range(y0, y1);
  const auto b = r->plots[0]->get_range();
  EXPECT_DOUBLE_EQ(b.xmin, x0);
  EXPECT_DOUBLE_EQ(b.xmax, x1);
  EXPECT_DOUBLE_EQ(b.ymin, y0);
  EXPECT_DOUBLE_EQ(b.ymax, y1);
  // These two checks do not depend on nice_range: whatever it rounds to, the margins must stay
  // inside the range.
  EXPECT_LE(b.ymin, 0.7);
  EXPECT_GE(b.ymax, 3.3);
  // A constant component: both y bounds are that value.
  const auto c = r->plots[1]->get_range();
  EXPECT_EQ(c.ymin, -1);
  EXPECT_EQ(c.ymax, -1);
}

TEST(PlenarReporter, GivenXRangeIsKeptExactly) {
  std::unique_ptr<PlenarReporter> r(twoPlots(nullptr, nullptr));
  r->start();
  // Neither bound is a round number, so any rounding or margin applied to a given range would show
  // in the exact comparisons below.
  r->spaceRange(-0.37, 1.23);
  r->make({{0, 1}, {2, 5}}, {0, 1}, 0, false);
  const auto b = r->plots[1]->get_range();
  EXPECT_EQ(b.xmin, -0.37);
  EXPECT_EQ(b.xmax, 1.23);
}

TEST(PlenarReporter, TwoComponentsInOneGroupDrawTwoPolylines) {
  PlenarReporter r(nullptr, nullptr, "coords", 1);
  r.plotGroups = {{0, 1}};
  r.start();
  r.make({{0, 1, 2}, {5, 6, 7}}, {0, 1, 2}, 0, false);
  ASSERT_EQ(r.scene.n_objects(), 1u);
  // The group's single scene object is itself a scene holding one polyline per component. The cast
  // gives null for any other type, hence the check before it is used.
  const auto* local = dynamic_cast<const plenar::ActualScene*>(r.scene[0].actual().get());
  ASSERT_NE(local, nullptr);
  ASSERT_EQ(local->list().size(), 2u);
  // Independent copies: the first polyline holds u1, the second u2.
  const auto* first = dynamic_cast<const plenar::ActualPolyline*>(local->list().front().actual().get());
  const auto* second = dynamic_cast<const plenar::ActualPolyline*>(local->list().back().actual().get());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->coords()[2], 1);   // point 1: (u1, x)
  EXPECT_EQ(second->coords()[2], 6);  // point 1: (u2, x)
  // Coordinates lie flat, two per point. At point 1 of the first polyline u1 and x are both 1, so
  // only the second one, with 6 and then 1, settles their order.
  EXPECT_EQ(second->coords()[3], 1);
  const auto b = r.plots[0]->get_range();
  // Both components share one range: together they span 0 to 7, so the margin is 1.05 and the plot
  // must reach from -1.05 to 8.05.
  EXPECT_LE(b.ymin, 0 - 0.15 * 7);
  EXPECT_GE(b.ymax, 7 + 0.15 * 7);
}

TEST(PlenarReporter, ThrottlesTheDrawingOfASimulation) {
  CountingPlenarReporter reporter(nullptr, nullptr, "riemann", 1);
  reporter.componentNames = {"s"};
  reporter.interval = 0.05;
  ScalarLaw law = buckleyLeverett();
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  PDEMemberConfig pde;
  pde.diffusion = false;
  pde.reaction = false;
  problem.setPDEMC(pde);
  RiemannProblemConfig c;
  c.autoDomain = false;
  c.leftState = {1.0};
  c.rightState = {0.0};
  c.xLeft = -0.2;
  c.xRight = 2.0;
  c.xJump = 0.0;
  c.nPoints = 401;
  c.dxFromPoints = true;
  c.finalTime = 1.0;
  // The 401 points leave 400 cells of 2.2 / 400 = 0.0055. Half a cell is 0.00275, and about 364
  // steps of that size reach time 1.
  c.dt = 0.5 * 2.2 / 400;
  c.convergenceInterval = 1e9;
  ASSERT_TRUE(problem.setRPC(c));
  const double begin = omp_get_wtime();
  ASSERT_EQ(problem.startCalc("test", 0.0, 1e-10, 1e-12, true), 1);
  // The bound on draws grows with the measured time, so a slow machine does not break it: 0.12 s
  // at an interval of 0.05 allows 2 + 2 = 4 draws.
  const double elapsed = omp_get_wtime() - begin;
  EXPECT_EQ(reporter.finals, 1);
  EXPECT_GE(reporter.made, 1);
  EXPECT_GT(reporter.asked, reporter.made);
  // At most one draw per interval, plus the final one.
  EXPECT_LE(reporter.made, static_cast<int>(elapsed / reporter.interval) + 2);
  ASSERT_EQ(reporter.plots.size(), 1u);
  const auto b = reporter.plots[0]->get_range();
  EXPECT_LE(b.xmin, -0.2);
  EXPECT_GE(b.xmax, 2.0);
  EXPECT_LE(b.ymin, -0.15);
  EXPECT_GE(b.ymax, 1.15);
}

}  // namespace

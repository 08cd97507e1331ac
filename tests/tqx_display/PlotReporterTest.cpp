// The drawing reporters' common part: plot space names, the x range and the
// wall-clock throttle.

#include "tqx/PlotReporter.h"

#include <gtest/gtest.h>

#include <omp.h>

namespace {

// The tests exercise the base reporter without a display: the subclass fills in make and finish
// with empty bodies, leaving only the base's own state to check. There, start names the plot
// spaces and begins the interval that timetomake measures.
class Counting : public PlotReporter {
public:
  void make(const std::vector<std::vector<double>>&, const std::vector<double>&, double, bool) override {}
  void finish() override {}
};

TEST(PlotReporter, Defaults) {
  Counting r;
  ASSERT_EQ(r.plotGroups.size(), 1u);
  EXPECT_EQ(r.plotGroups[0], std::vector<unsigned long>{0});
  EXPECT_EQ(r.axisName, "x");
  EXPECT_EQ(r.componentNames, std::vector<std::string>{"unknown"});
  EXPECT_EQ(r.spaceNames, std::vector<std::string>{"unknown-space"});
  EXPECT_TRUE(r.autoRange);
  EXPECT_EQ(r.interval, 0.25);
}

TEST(PlotReporter, StartNamesEveryPlotSpace) {
  Counting r;
  r.plotGroups = {{0}, {1}, {0, 1}};
  r.axisName = "xi";
  r.componentNames = {"s", "p"};
  r.start();
  // A group of one component takes that component's name, while the group {0, 1} is named unknown.
  EXPECT_EQ(r.spaceNames,
            (std::vector<std::string>{"(xi, s)-space", "(xi, p)-space", "(xi, unknown)-space"}));
}

TEST(PlotReporter, StartWithoutGroupsDoesNothing) {
  Counting r;
  r.plotGroups.clear();
  // A marker value: if it survives, start returned before setting the clock.
  r.lastTime = -5;
  r.start();
  EXPECT_EQ(r.lastTime, -5);
  EXPECT_EQ(r.spaceNames, std::vector<std::string>{"unknown-space"});
}

TEST(PlotReporter, SpaceRange) {
  Counting r;
  r.spaceRange(-2, 3);
  EXPECT_FALSE(r.autoRange);
  EXPECT_EQ(r.rangeFrom, -2);
  EXPECT_EQ(r.rangeTo, 3);
  // Without arguments the call goes back to the automatic range.
  r.spaceRange();
  EXPECT_TRUE(r.autoRange);
}

TEST(PlotReporter, ThrottleAnswersAtMostOncePerInterval) {
  Counting r;
  r.interval = 0.02;
  r.start();
  EXPECT_FALSE(r.timetomake());  // just started
  const double begin = omp_get_wtime();
  int yes = 0, calls = 0;
  while (omp_get_wtime() - begin < 0.2) {
    ++calls;
    if (r.timetomake()) ++yes;
  }
  const double elapsed = omp_get_wtime() - begin;
  EXPECT_GE(yes, 1);
  // The extra one covers an interval already running when the loop begins: 0.2 s at 0.02 allows 10
  // + 1 = 11.
  EXPECT_LE(yes, static_cast<int>(elapsed / r.interval) + 1);
  EXPECT_GT(calls, yes);
}

}  // namespace

// The "Profile ODE Jet" checks of the application, run as command lines:
// the settings reach the testers without the package being rebuilt, and
// the profile field of a three-phase shock agrees with differences of the
// fourth-order rule at that order.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "StreamCapture.h"
#include "InProcessRun.h"
#include "TamsinModel.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"

namespace {

class ProfileJetCommands : public ::testing::Test {
protected:
  static void SetUpTestSuite() { inprocess::sharedRun(); }
  static ZUL& zul() { return inprocess::sharedRun().zul; }
  // Runs command lines without echo; gives what they wrote on standard
  // error.
  static std::string run(std::string const& lines) {
    return inprocess::run(lines);
  }
};

TEST_F(ProfileJetCommands, ConvergenceAtPointFallsAtTheRulesOrderAndFollowsTheSettings) {
  // The shock of the profile field: the isocline (re)initialises the field
  // from the reference state and speed.
  for (std::string const line : {"RefState: 0.2 0.3", "Speed: 0.9", "Isocline", "Conv. Test Step Size: 2 0.02 0.02"})
    EXPECT_EQ(run(line), "") << line;
  EXPECT_EQ(zul().convTestStepSizes, VecMat::makeVector(0.02, 0.02));
  JetTester<2, 2> const& tester = zul().jetDebugging.pointTester();
  for (std::string const settings :
       {"Derivative Order: 0\nMatrix Entry: (1,1)", "Derivative Order: 0\nMatrix Entry: (2,1)",
        "Derivative Order: 1\nTensor Entry: (1,1,1)", "Derivative Order: 1\nTensor Entry: (2,1,2)"}) {
    auto const cut = settings.find('\n');
    EXPECT_EQ(run(settings.substr(0, cut)), "");
    EXPECT_EQ(run(settings.substr(cut + 1)), "");
    EXPECT_EQ(run("Profile ODE Jet Convergence at point: 0.35 0.25"), "") << settings;
    EXPECT_EQ(tester.testPoint(), VecMat::makeVector(0.35, 0.25));
    ASSERT_EQ(tester.results().size(), 5u) << settings;
    auto const& r = tester.results();
    EXPECT_GT(r[2][0], 1e-12) << settings;  // above rounding, so the ratios tell the order
    EXPECT_NEAR(r[3][0], 16.0, 2.0) << settings << ": " << r[0][0] << " " << r[1][0] << " " << r[2][0];
    EXPECT_NEAR(r[4][0], 16.0, 2.0) << settings;
  }
  // A new step is read by the next make: with half the step, the error at
  // the step is the former error at half the step.
  double const half = tester.results()[1][0];
  EXPECT_EQ(run("Conv. Test Step Size: 2 0.01 0.01"), "");
  EXPECT_EQ(zul().convTestStepSizes, VecMat::makeVector(0.01, 0.01));
  EXPECT_EQ(run("Profile ODE Jet Convergence at provided point"), "");
  EXPECT_DOUBLE_EQ(tester.results()[0][0], half);
}

}  // namespace

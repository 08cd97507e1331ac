// Space kinds told from space names, the state-space projections and the
// vertical wave-manifold picture.

#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>
#include <stdexcept>

#include "results/SpaceType.h"

namespace {

std::string const stateSpace = "Tamsin state space: (sw, so)-space";
std::string const stateVsSpeedW = "Tamsin state vs. speed space: (σ, sw)-space";
std::string const stateVsSpeedO = "Tamsin state vs. speed space: (σ, so)-space";
std::string const charPath1 = "Tamsin space-time: (x, t)-space for family 1";
std::string const charPath2 = "Tamsin space-time: (x, t)-space for family 2";
std::string const paramSpace = "Tamsin parameter space: (muw, muo)-space";
std::string const leftWM = "left Tamsin wave manifold: (sw_-, so_-, σ)-space";
std::string const rightWM = "right Tamsin wave manifold: (sw_+, so_+, σ)-space";

// The run's "Sense" and "Swap States" values, recorded for the suite by an
// object that lives as long as it (as the application object does in a run).
Sense runSense = Sense::Forward;
SwapStates runSwap = SwapStates::IfBackward;

class SpaceTypeTest : public testing::Test {
protected:
  static void SetUpTestSuite() { recorder_ = std::make_unique<SpaceType>(runSense, runSwap); }
  static void TearDownTestSuite() { recorder_.reset(); }
  static inline std::unique_ptr<SpaceType> recorder_;
};

// The object that recorded the values takes them back when it goes, so an
// object of a later run records its own instead of leaving pointers to
// values that are gone.
TEST(SpaceTypeRecord, ALaterObjectRecordsItsOwnValuesAfterTheFirstHasGone) {
  ASSERT_EQ(SpaceType::sense_ptr(), nullptr);
  {
    Sense const first = Sense::Forward;
    SwapStates const firstSwap = SwapStates::Never;
    SpaceType const recorder(first, firstSwap);
    EXPECT_EQ(SpaceType::sense_ptr(), &first);
    EXPECT_FALSE(SpaceType::isVertical("right wave manifold"));
  }
  EXPECT_EQ(SpaceType::sense_ptr(), nullptr);
  EXPECT_EQ(SpaceType::swapStates_ptr(), nullptr);
  Sense const second = Sense::Backward;
  SwapStates const secondSwap = SwapStates::Never;
  SpaceType const recorder(second, secondSwap);
  EXPECT_EQ(SpaceType::sense_ptr(), &second);
  EXPECT_EQ(SpaceType::swapStates_ptr(), &secondSwap);
  EXPECT_TRUE(SpaceType::isVertical("right wave manifold"));
}

TEST_F(SpaceTypeTest, KindsOfTheModelsSpaces) {
  struct Case {
    std::string name;
    bool state, vsSpeed, waveMan, charPath, left, right, mapped;
  };
  for (Case const& c : {
           Case{stateSpace, true, false, false, false, false, false, false},
           // "speed space" is not "state space".
           Case{stateVsSpeedW, false, true, false, false, false, false, false},
           Case{stateVsSpeedO, false, true, false, false, false, false, false},
           Case{charPath1, false, false, false, true, false, false, false},
           Case{charPath2, false, false, false, true, false, false, false},
           Case{paramSpace, false, false, false, false, false, false, false},
           Case{leftWM, false, false, true, false, true, false, false},
           Case{rightWM, false, false, true, false, false, true, false},
           // Any character where the point stands.
           Case{"X state vs_ speed", false, true, false, false, false, false, false},
           Case{"X State space", false, false, false, false, false, false, false},
           Case{"left right wave manifold", false, false, true, false, true, true, false},
           // Capitals do not name sides: a mapped wave manifold.
           Case{"Left Right wave manifold", false, false, true, false, false, false, true},
           Case{"wave manifold", false, false, true, false, false, false, true},
       }) {
    EXPECT_EQ(SpaceType::isStateSpace(c.name), c.state) << c.name;
    EXPECT_EQ(SpaceType::isStateVsSpeed(c.name), c.vsSpeed) << c.name;
    EXPECT_EQ(SpaceType::isWaveManifold(c.name), c.waveMan) << c.name;
    EXPECT_EQ(SpaceType::isCharPath(c.name), c.charPath) << c.name;
    EXPECT_EQ(SpaceType::isLeftWaveMan(c.name), c.left) << c.name;
    EXPECT_EQ(SpaceType::isRightWaveMan(c.name), c.right) << c.name;
    EXPECT_EQ(SpaceType::isMappedWaveManifold(c.name), c.mapped) << c.name;
  }
}

TEST_F(SpaceTypeTest, WaveManifoldMapTypeSetsExactlyOne) {
  struct Case {
    std::string name;
    bool left, right, mapped;
  };
  for (Case const& c : {Case{leftWM, true, false, false}, Case{rightWM, false, true, false},
                        Case{"left right wave manifold", true, false, false},
                        Case{"Left wave manifold", false, false, true}}) {
    bool l = true, r = true, m = true;
    SpaceType::findWaveManifoldMapType(c.name, l, r, m);
    EXPECT_EQ(l, c.left) << c.name;
    EXPECT_EQ(r, c.right) << c.name;
    EXPECT_EQ(m, c.mapped) << c.name;
  }
}

TEST_F(SpaceTypeTest, StateSpaceProjections) {
  struct Case {
    Sense sense;
    Projection projection;
    bool left, right;
  };
  for (Case const& c : {
           Case{Sense::Forward, Projection::Left, true, false},
           Case{Sense::Forward, Projection::Right, false, true},
           Case{Sense::Backward, Projection::Left, false, true},
           Case{Sense::Backward, Projection::Right, true, false},
           Case{Sense::Both, Projection::Left, true, true},
           Case{Sense::Forward, Projection::Both, true, true},
           Case{Sense::Unrecognized, Projection::Left, false, false},
           Case{Sense::Unrecognized, Projection::Right, false, false},
           Case{Sense::Unrecognized, Projection::Both, true, true},
       }) {
    bool l = !c.left, r = !c.right;
    SpaceType::findStateSpaceProjections(c.sense, c.projection, l, r);
    EXPECT_EQ(l, c.left) << static_cast<int>(c.sense) << " " << static_cast<int>(c.projection);
    EXPECT_EQ(r, c.right) << static_cast<int>(c.sense) << " " << static_cast<int>(c.projection);
  }
}

TEST_F(SpaceTypeTest, VerticalFollowsTheRecordedSettings) {
  struct Case {
    Sense sense;
    SwapStates swap;
    bool rightVertical;
  };
  for (Case const& c : {
           Case{Sense::Forward, SwapStates::Never, false},
           Case{Sense::Backward, SwapStates::Never, true},
           Case{Sense::Forward, SwapStates::AlwaysSwap, true},
           Case{Sense::Forward, SwapStates::IfForward, true},
           Case{Sense::Forward, SwapStates::IfBackward, false},
           Case{Sense::Backward, SwapStates::IfBackward, false},
           Case{Sense::Backward, SwapStates::IfForward, true},
       }) {
    runSense = c.sense;
    runSwap = c.swap;
    EXPECT_EQ(SpaceType::isVertical(rightWM), c.rightVertical)
        << static_cast<int>(c.sense) << " " << static_cast<int>(c.swap);
    // The left manifold is vertical exactly when the right one is not.
    EXPECT_EQ(SpaceType::isVertical(leftWM), !c.rightVertical);
  }
  runSense = Sense::Forward;
  runSwap = SwapStates::IfBackward;
}

TEST_F(SpaceTypeTest, FirstConstructionWins) {
  Sense other = Sense::Backward;
  SwapStates otherSwap = SwapStates::AlwaysSwap;
  SpaceType second(other, otherSwap);
  EXPECT_EQ(SpaceType::sense_ptr(), &runSense);
  EXPECT_EQ(SpaceType::swapStates_ptr(), &runSwap);
}

TEST_F(SpaceTypeTest, UnenrolledShockPointMapThrows) {
  std::string const mapped = "Tamsin wave manifold: (sw, so, σ)-space";
  try {
    SpaceType::shockPointMap<2>(mapped);
    FAIL() << "no exception";
  } catch (std::logic_error const& e) {
    EXPECT_EQ(std::string(e.what()), "ShockPointMap for spaceName '" + mapped + "' is not enrolled\n");
  }

  // An enrolled map is handed out as a copy.
  SpaceType::spaceToShockPointMapAssoc<2>()[mapped] =
      [](ClassShockPoint<2> const& p, std::span<double> out, ConsLaw<2> const&) {
        out[0] = p.coords()[0];
      };
  EXPECT_TRUE(static_cast<bool>(SpaceType::shockPointMap<2>(mapped)));
  SpaceType::spaceToShockPointMapAssoc<2>().erase(mapped);
}

// Asking for the vertical picture before the run's settings are recorded is
// a programming error that is reported instead of reading through a null
// pointer. Run in a process of its own, where nothing is recorded yet.
void verticalBeforeRecording() {
  try {
    SpaceType::isVertical(rightWM);
  } catch (std::logic_error const&) {
    std::exit(SpaceType::sense_ptr() == nullptr ? 0 : 2);
  }
  std::exit(1);
}

TEST(SpaceTypeUnrecorded, VerticalNeedsRecordedSettings) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(verticalBeforeRecording(), testing::ExitedWithCode(0), "");
}

}  // namespace

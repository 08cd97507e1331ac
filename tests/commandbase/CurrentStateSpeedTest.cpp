// The current state and speed: set and unset markers, flags, the order of
// publication, replayed lines, and the absence of journal and JSON echoes.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "JSONRecorder.h"
#include "StreamCapture.h"
#include "helia/Subscriber.h"
#include "results/CurrentStateSpeed.h"

namespace {

using CSS2 = CurrentStateSpeed<2>;
using Vec2 = VecMat::FixedVector<double, 2>;

// Records the names of the settings that publish to it, in order.
class Recorder : public Subscriber {
public:
  void receive(Publisher& p) override { heard_ += p.publisherId() + ";"; }
  std::string heard_;
};

bool isUnsetMarker(double x) {
  return std::bit_cast<std::uint64_t>(x) == std::uint64_t{0x7FF8000000000000};
}

class CurrentStateSpeedTest : public testing::Test {
protected:
  // What the application does once while it is built.
  static void SetUpTestSuite() {
    static bool const done = CSS2::init({"sw", "so"});
    (void)done;
  }
};

// The 3-D current state, which the application never initialises: zero
// until the first set, which makes a notifier of three values without
// element names. Exits with 0 when all holds.
void checkFresh3D() {
  using CSS3 = CurrentStateSpeed<3>;
  auto const& v = CSS3::currentStateSpeed();
  bool ok = v.state_[0] == 0 && v.state_[1] == 0 && v.state_[2] == 0 && v.speed_ == 0 &&
            !CSS3::isStateSet_() && !CSS3::isSpeedSet_() && CSS3::varNames().empty();
  CSS3::setState(VecMat::FixedVector<double, 3>(1.0), "test");
  auto const& n = CSS3::currentStateSpeedNotifier();
  ok = ok && n.state_.size_ == 3 && n.state_.elementNames_.empty() && v.state_[2] == 1.0 &&
       CSS3::isStateSet_() && !CSS3::isSpeedSet_();
  // A late init appends the names and unsets; the notifier keeps its copy.
  ok = ok && CSS3::init({"a", "b", "c"}) && CSS3::varNames().size() == 3 &&
       n.state_.elementNames_.empty() && isUnsetMarker(v.state_[1]) && isUnsetMarker(v.speed_) &&
       !CSS3::isStateSet_();
  std::exit(ok ? 0 : 1);
}

// The objects live for the whole process; their first-use behaviour is
// checked in a process of its own.
TEST_F(CurrentStateSpeedTest, ThreeDimensionalWithoutInit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(checkFresh3D(), testing::ExitedWithCode(0), "");
}

TEST_F(CurrentStateSpeedTest, NotifierShape) {
  auto& n = CSS2::currentStateSpeedNotifier();
  EXPECT_EQ(n.value_, &CSS2::currentStateSpeed());
  EXPECT_EQ(n.state_.name_, "State");
  EXPECT_EQ(n.state_.size_, 2u);
  EXPECT_EQ(n.state_.elementNames_, (std::vector<std::string>{"sw", "so"}));
  EXPECT_EQ(n.state_.values_.data(), CSS2::currentStateSpeed().state_.data());
  EXPECT_EQ(n.speed_.name_, "Speed");
  EXPECT_EQ(n.speed_.size_, 1u);
  EXPECT_EQ(n.speed_.elementNames_, std::vector<std::string>{"Speed"});
  EXPECT_EQ(n.speed_.values_.data(), &CSS2::currentStateSpeed().speed_);
  EXPECT_EQ(n.state_.subscriberCount(), 0u);
  EXPECT_EQ(n.speed_.subscriberCount(), 0u);
}

TEST_F(CurrentStateSpeedTest, SetStateThenUnsetSpeed) {
  Recorder r;
  r.subscribe(CSS2::currentStateSpeedNotifier().state_);
  r.subscribe(CSS2::currentStateSpeedNotifier().speed_);
  StreamCapture out(std::cout);
  JSONRecorder json;

  CSS2::setState(Vec2(std::span<double const>(std::array{0.25, 0.5})), "test");
  CSS2::unsetSpeed("test");

  auto const& v = CSS2::currentStateSpeed();
  EXPECT_EQ(v.state_[0], 0.25);
  EXPECT_EQ(v.state_[1], 0.5);
  EXPECT_TRUE(std::isnan(v.speed_));
  EXPECT_TRUE(CSS2::isStateSet_());
  EXPECT_FALSE(CSS2::isSpeedSet_());
  EXPECT_EQ(r.heard_, "Notifier of State;Notifier of Speed;");
  // No journal line, no JSON entry.
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(json.entries().empty());

  r.heard_.clear();
  CSS2::setSpeed(-1.5, "test");
  EXPECT_EQ(v.speed_, -1.5);
  EXPECT_TRUE(CSS2::isSpeedSet_());
  EXPECT_EQ(r.heard_, "Notifier of Speed;");
}

TEST_F(CurrentStateSpeedTest, UnsetStatePublishesEvenWhenUnset) {
  Recorder r;
  r.subscribe(CSS2::currentStateSpeedNotifier().state_);
  CSS2::unsetState("test");
  CSS2::unsetState("test");
  EXPECT_EQ(r.heard_, "Notifier of State;Notifier of State;");
  EXPECT_FALSE(CSS2::isStateSet_());
  EXPECT_TRUE(isUnsetMarker(CSS2::currentStateSpeed().state_[0]));
  EXPECT_TRUE(isUnsetMarker(CSS2::currentStateSpeed().state_[1]));
}

// A replayed "State" line writes the values and publishes them, but leaves
// the flag as it was.
TEST_F(CurrentStateSpeedTest, ReplayedLineKeepsTheFlag) {
  CSS2::unsetState("test");
  Recorder r;
  r.subscribe(CSS2::currentStateSpeedNotifier().state_);
  std::istringstream line("2 0.3 0.4");
  EXPECT_TRUE(CSS2::currentStateSpeedNotifier().state_.replay(line));
  EXPECT_EQ(CSS2::currentStateSpeed().state_[0], 0.3);
  EXPECT_EQ(CSS2::currentStateSpeed().state_[1], 0.4);
  EXPECT_FALSE(CSS2::isStateSet_());
  EXPECT_EQ(r.heard_, "Notifier of State;");

  std::ostringstream journal;
  journal << CSS2::currentStateSpeedNotifier().state_;
  EXPECT_EQ(journal.str(), "State: 2 0.3 0.4\n");
}

}  // namespace

// The debug channel "StateSlots" traces every write of the shared slots
// through which a computation's state passes, in the order of the writes,
// with the slot, the value written, its writer and the command line: a batch
// run that sets the reference state and makes a wave curve of a fixed family
// shows the reference state read by its command, the family and sense that
// the curve pushes, the current component and the reference state moved to
// each parent's end and put back, and the current state and speed it leaves.
// With the channel off nothing is traced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "TestFiles.h"

namespace {

// One trace line: "StateSlots: <slot> = <value> by <writer> in "<line>"".
struct SlotWrite {
  std::string slot, value, writer, line;
};

std::vector<SlotWrite> slotWrites(std::string const& err) {
  std::regex const pattern(R"re(StateSlots: (\w+) = (.*) by (.+) in "(.*)")re");
  std::vector<SlotWrite> writes;
  for (auto const& l : runfiles::lines(err)) {
    std::smatch m;
    if (std::regex_match(l, m, pattern)) writes.push_back({m[1], m[2], m[3], m[4]});
  }
  return writes;
}

// The writes made while `line` ran.
std::vector<SlotWrite> writesOf(std::vector<SlotWrite> const& all, std::string const& line) {
  std::vector<SlotWrite> writes;
  for (auto const& w : all)
    if (w.line == line) writes.push_back(w);
  return writes;
}

class StateSlotsProgram : public runfiles::BatchRun {};

std::string const REF_LINE = "RefState: 0.2 0.3";
std::string const CURVE_LINE = "Left Wave Curve at point: 0.2 0.3";
std::vector<std::string> const SLOT_SCRIPT = {REF_LINE, CURVE_LINE, "Family: Fast", "Guess: 0.25 0.25"};

}  // namespace

TEST_F(StateSlotsProgram, EveryWriteOfASlotIsTracedWithItsWriterInOrder) {
  std::vector<std::string> script = {"# Tamsin Model", "% StateSlots"};
  script.insert(script.end(), SLOT_SCRIPT.begin(), SLOT_SCRIPT.end());
  runfiles::Outcome const r = batch(script, "on.out");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<SlotWrite> const all = slotWrites(r.err);

  std::vector<SlotWrite> const ref = writesOf(all, REF_LINE);
  ASSERT_EQ(ref.size(), 1U) << r.err;
  EXPECT_EQ(ref[0].slot, "refState");
  EXPECT_EQ(ref[0].value, "0.2 0.3");
  EXPECT_EQ(ref[0].writer, "ChoiceCommand");

  // The "at point" form reads the reference state, then the left wave curve
  // pushes its family and sense before anything of it is made.
  std::vector<SlotWrite> const curve = writesOf(all, CURVE_LINE);
  ASSERT_GE(curve.size(), 7U) << r.err;
  EXPECT_EQ(curve[0].slot + " " + curve[0].value + " " + curve[0].writer, "refState 0.2 0.3 ChoiceCommand");
  EXPECT_EQ(curve[1].slot + " " + curve[1].value + " " + curve[1].writer, "family Slow WaveCurve::makeInit");
  EXPECT_EQ(curve[2].slot + " " + curve[2].value + " " + curve[2].writer, "sense Forward WaveCurve::makeInit");
  // The first segment continues the reference-state component; every segment
  // after it puts the shared reference state back to the curve's own.
  EXPECT_EQ(curve[3].slot, "prototypeComponent");
  EXPECT_EQ(curve[3].value, "RefState 0.2 0.3 to 0.2 0.3");
  EXPECT_EQ(curve[3].writer, "WaveCurve::addSegment");
  std::size_t components = 0, restores = 0;
  for (auto const& w : curve) {
    if (w.slot == "prototypeComponent") ++components;
    if (w.writer == "WaveCurve::addSegment (restore)") {
      ++restores;
      EXPECT_EQ(w.slot + " " + w.value, "refState 0.2 0.3");
    }
  }
  EXPECT_EQ(restores, components) << r.err;
  // The curve's store leaves the reference state and its speed as the
  // current state and speed, last.
  SlotWrite const& state = curve[curve.size() - 2];
  SlotWrite const& speed = curve.back();
  EXPECT_EQ(state.slot + " " + state.value + " " + state.writer, "currentState 0.2 0.3 WaveCurve::store");
  EXPECT_EQ(speed.slot + " " + speed.writer, "currentSpeed WaveCurve::store");

  std::vector<SlotWrite> const family = writesOf(all, "Family: Fast");
  ASSERT_EQ(family.size(), 1U) << r.err;
  EXPECT_EQ(family[0].slot + " " + family[0].value + " " + family[0].writer, "family Fast settings line");
  std::vector<SlotWrite> const guess = writesOf(all, "Guess: 0.25 0.25");
  ASSERT_EQ(guess.size(), 1U) << r.err;
  EXPECT_EQ(guess[0].slot + " " + guess[0].value + " " + guess[0].writer, "clickPoint 0.25 0.25 ChoiceCommand");

  // Every trace line is a write of one of the script's lines, in their order.
  EXPECT_EQ(all.size(), ref.size() + curve.size() + family.size() + guess.size());
  std::size_t last = 0;
  for (auto const& w : all) {
    auto const at = static_cast<std::size_t>(std::find(SLOT_SCRIPT.begin(), SLOT_SCRIPT.end(), w.line) -
                                             SLOT_SCRIPT.begin());
    EXPECT_GE(at, last) << w.line;
    last = at;
  }
}

TEST_F(StateSlotsProgram, WithTheChannelOffNothingIsTraced) {
  std::vector<std::string> script = {"# Tamsin Model"};
  script.insert(script.end(), SLOT_SCRIPT.begin(), SLOT_SCRIPT.end());
  runfiles::Outcome const r = batch(script, "off.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("StateSlots"), std::string::npos) << r.err;
}

// What a change publishes: the journal line on standard output (unless a
// pause is open), the JSON mirror and the info line; the pause stack; owned
// and watched settings.

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "JSONRecorder.h"
#include "StreamCapture.h"
#include "helia/Debug.h"
#include "settings/InfoMessage.h"
#include "settings/Monitor.h"
#include "settings/NotifierInserterControl.h"
#include "settings/NotifierJSONControl.h"
#include "settings/Primal.h"

namespace {

// Every test starts and ends with an active journal.
class Journal : public testing::Test {
protected:
  // The pause stack is shared by the whole process, so a pause left behind by one test would
  // silence the journal in the next.
  void SetUp() override { clearStack(); }
  void TearDown() override {
    clearStack();
    // Debug keys are global as well; without this, a trace switched on in one test would add
    // output to later ones.
    Debug::clear();
  }
  // An empty stack means that the journal is active, so popping everything restores the default
  // state whatever depth was reached.
  static void clearStack() {
    while (!NotifierInserterControl::stack().empty()) NotifierInserterControl::stack().pop();
  }
  // Reads the last text shown. The notifier behind it is shared, so the text may stem from an
  // earlier test until something is published.
  static std::string info() { return InfoMessage::infoNotifier().values_[0]; }
};

// Checked at compile time: the bundles tested here can be neither copied nor moved, while a plain
// Notifier can be copied. Code that relies on a bundle staying at its address depends on this.
static_assert(!std::is_copy_constructible_v<Primal<double>>);
static_assert(!std::is_move_constructible_v<Primal<double>>);
static_assert(!std::is_copy_assignable_v<Primal<std::string>>);
static_assert(!std::is_copy_constructible_v<Monitor<unsigned long>>);
static_assert(!std::is_move_constructible_v<Monitor<Sense>>);
static_assert(std::is_copy_constructible_v<Notifier<Family>>);

TEST_F(Journal, ChangePublishesLineJSONAndInfo) {
  StreamCapture out(std::cout);
  JSONRecorder json;
  Primal<double> p("Exclusion Factor 3D", 5.0);
  EXPECT_EQ(out.str(), "");  // building publishes nothing
  EXPECT_TRUE(json.entries().empty());

  // Assigning the value publishes nothing by itself; the call to notify() does. Owners must make
  // both steps, in this order, or subscribers see the old value.
  p.value_ = 3.0;
  p.notifier_.notify();
  EXPECT_EQ(out.str(), "Exclusion Factor 3D: 3\n");
  ASSERT_EQ(json.entries().size(), 1u);
  EXPECT_EQ(json.entries()[0].first, "Exclusion Factor 3D");
  // The journal prints the double as 3, whereas JSON keeps 3.0 so that it still reads as floating
  // point.
  EXPECT_EQ(json.entries()[0].second.dump(), "3.0");
  EXPECT_EQ(info(), "Exclusion Factor 3D: 3\n");

  p.notifier_.notify();  // unchanged value: published again
  EXPECT_EQ(out.str(), "Exclusion Factor 3D: 3\nExclusion Factor 3D: 3\n");
  EXPECT_EQ(json.entries().size(), 2u);
}

// A pause holds back only the journal line. That line is dropped, not queued, so resuming does not
// bring it back, while JSON and the info line follow the change at once.
TEST_F(Journal, PausedChangeReachesJSONAndInfoButNotTheJournal) {
  StreamCapture out(std::cout);
  JSONRecorder json;
  Primal<OutputStyle> p(OutputStyle::Internal, "");
  NotifierInserterControl::pause();
  p.value_ = OutputStyle::MatlabData;
  p.notifier_.notify();
  NotifierInserterControl::resume();
  EXPECT_EQ(out.str(), "");  // also not after the resume
  ASSERT_EQ(json.entries().size(), 1u);
  EXPECT_EQ(json.entries()[0].first, "Output Style");
  EXPECT_EQ(json.entries()[0].second, nlohmann::json("MatlabData"));
  EXPECT_EQ(info(), "Output Style: MatlabData\n");
}

// A sequence of pauses (p) and resumes (r), and whether the journal is
// active after each step.
struct PauseCase {
  std::string ops;
  std::string active;  // one character per step: 1 active, 0 paused
};

void PrintTo(PauseCase const& c, std::ostream* os) { *os << c.ops; }

class PauseStack : public Journal, public testing::WithParamInterface<PauseCase> {};

// Each pause needs its own resume: after "pp" a single "r" still leaves one pause, so "ppr" gives
// 000. A resume on an empty stack has no effect and is not saved up, so in "rp" the pause still
// works, giving 10.
TEST_P(PauseStack, NestsAsAStack) {
  PauseCase const& c = GetParam();
  EXPECT_TRUE(NotifierInserterControl::isActive());
  double v = 1;
  Monitor<double> m("Step", v);
  for (std::size_t i = 0; i < c.ops.size(); ++i) {
    if (c.ops[i] == 'p')
      NotifierInserterControl::pause();
    else
      NotifierInserterControl::resume();
    bool const active = c.active[i] == '1';
    EXPECT_EQ(NotifierInserterControl::isActive(), active) << "step " << i;
    // A fresh capture per step means that the expected text covers this step alone, not the lines
    // of earlier ones.
    StreamCapture out(std::cout);
    m.notifier_.notify();
    EXPECT_EQ(out.str(), active ? "Step: 1\n" : "") << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseStack,
                         testing::Values(PauseCase{"ppr", "000"}, PauseCase{"pprr", "0001"},
                                         PauseCase{"rp", "10"}, PauseCase{"rrpr", "1101"},
                                         PauseCase{"prpr", "0101"}, PauseCase{"pppr", "0000"}));

// The guard returns to the depth it found instead of just popping once. In the first block the
// depth goes from 1 to 3 and unwinding brings it back to 1, dropping the forgotten pause as well.
TEST_F(Journal, ScopeGuardRestoresTheDepthItFound) {
  NotifierInserterControl::pause();
  try {
    NotifierInserterPause guard;
    EXPECT_EQ(NotifierInserterControl::stack().size(), 2u);
    NotifierInserterControl::pause();  // forgotten
    throw std::runtime_error("failed");
  } catch (std::runtime_error const&) {
  }
  EXPECT_EQ(NotifierInserterControl::stack().size(), 1u);
  {
    NotifierInserterPause guard;
    NotifierInserterControl::resume();
    // The stack is now empty, below the depth of 1 at which the guard was built, so its destructor
    // has to put a pause back.
    NotifierInserterControl::resume();  // one more than the guard's own
  }
  EXPECT_EQ(NotifierInserterControl::stack().size(), 1u);
  EXPECT_FALSE(NotifierInserterControl::isActive());
  NotifierInserterControl::resume();
  {
    NotifierInserterPause guard;
    EXPECT_FALSE(NotifierInserterControl::isActive());
  }
  EXPECT_TRUE(NotifierInserterControl::isActive());
}

TEST_F(Journal, NotifierTraceOnlyWhileActive) {
  Debug::add("Notifier");
  bool b = false;
  Primal<bool> p("Save Curtain", b, false, true);
  {
    // The inner block ends these captures before new ones are set on the same streams below. The
    // bool appears as 1 in the journal, though its JSON form is true.
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    p.value_ = true;
    p.notifier_.notify();
    EXPECT_EQ(out.str(), "Save Curtain: 1\n");
    EXPECT_EQ(err.str(),
              "NotifierInserter::receive(): Save Curtain called by Notifier of Save Curtain\n");
  }
  // With the journal paused, the trace must fall silent too, even though its debug key is still
  // set.
  NotifierInserterPause pause;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  p.notifier_.notify();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

TEST_F(Journal, JSONTrace) {
  Debug::add("JSON", "8");
  double v = 0.5;
  Monitor<double> m("Step", v);
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  JSONRecorder json;
  m.notifier_.notify();
  // The traced v is the whole journal line including its newline, which is why the closing quote
  // stands on a line of its own.
  EXPECT_EQ(err.str(), "to_json:\nv = 'Step: 0.5\n'\nj = '0.5'\n");
  Debug::remove("JSON");
  m.notifier_.notify();
  // The error text is the same as before: removing the key stops the trace at once, yet the second
  // change is still recorded as JSON.
  EXPECT_EQ(err.str(), "to_json:\nv = 'Step: 0.5\n'\nj = '0.5'\n");
  EXPECT_EQ(json.entries().size(), 2u);
}

// The bundle attaches exactly three subscribers to its notifier: journal, JSON and info. The
// journal one has a prefix in its id; the other two carry the bare setting name.
TEST_F(Journal, SubscriberIdsAndOrder) {
  std::vector<double> interval{0, 1};
  Monitor<double> m("Time Interval", std::span<double>(interval), {"min", "max"});
  EXPECT_EQ(m.inserter_.subscriberId(), "Inserter of Time Interval");
  EXPECT_EQ(m.json_.subscriberId(), "Time Interval");
  EXPECT_EQ(m.info_.subscriberId(), "Time Interval");
  EXPECT_EQ(m.notifier_.subscriberCount(), 3u);
}

TEST_F(Journal, MonitorOfASpanPublishesOneLine) {
  std::vector<unsigned long> res{40, 60};
  Monitor<unsigned long> m("Rarefaction Flow Resol.", std::span<unsigned long>(res),
                           {"x", "y"}, 2, 256);
  StreamCapture out(std::cout);
  JSONRecorder json;
  // The monitor views the vector through a span and keeps no copy, so the new 70 shows up at the
  // next notify(). The vector must outlive the monitor and must not reallocate.
  res[1] = 70;  // changed by its owner without publishing: nothing happens
  EXPECT_EQ(out.str(), "");
  m.notifier_.notify();
  // Several values are written with their count first, so 2 is the number of elements and 40 70
  // are the values. JSON has the same shape, as [2,[40,70]].
  EXPECT_EQ(out.str(), "Rarefaction Flow Resol.: 2 40 70\n");
  EXPECT_EQ(info(), "Rarefaction Flow Resol.: 2 40 70\n");
  EXPECT_EQ(json.entries().at(0).second.dump(), "[2,[40,70]]");
}

// The JSON form of a setting for each value type.
struct JSONCase {
  std::string label;
  std::function<nlohmann::json()> form;
  std::string expected;
};

void PrintTo(JSONCase const& c, std::ostream* os) { *os << c.label; }

// Returns a closure so that settings are built and published while the test runs, not when the
// parameter table is built. The branches exist because the constructors take different arguments
// for each kind of value.
template <class T>
std::function<nlohmann::json()> jsonOfOne(T value) {
  return [=]() mutable {
    JSONRecorder rec;
    if constexpr (EnumerationValue<T>) {
      Primal<T> p(value, "");
      p.notifier_.notify();
    } else if constexpr (IntegralValue<T>) {
      Primal<T> p("x", value, T(0), T(100));
      p.notifier_.notify();
    } else if constexpr (FloatingPointValue<T>) {
      Primal<T> p("x", value);
      p.notifier_.notify();
    } else {
      Primal<T> p("x", value, {});
      p.notifier_.notify();
    }
    // The recorder is created before the setting publishes, so it sees the change. If nothing
    // arrived, at(0) throws and the test fails.
    return rec.entries().at(0).second;
  };
}

std::function<nlohmann::json()> jsonOfDoubles(std::vector<double> values) {
  // Must be mutable: a span of non-const double cannot be made from a captured vector that is
  // const.
  return [=]() mutable {
    Notifier<double> n("v", std::span<double>(values), {});
    nlohmann::json j;
    to_json(j, n);
    return j;
  };
}

class SettingJSON : public Journal, public testing::WithParamInterface<JSONCase> {};

TEST_P(SettingJSON, Form) {
  // Catches the journal lines the settings print on publishing, which would otherwise mix with the
  // test output.
  StreamCapture out(std::cout);
  EXPECT_EQ(GetParam().form().dump(), GetParam().expected);
}

// JSON has no infinity, so the library writes null. A count and an array appear only in the forms
// built from a list of doubles, and an empty list still gives both, as [0,[]].
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, SettingJSON,
    testing::Values(
        JSONCase{"DoubleWhole", jsonOfOne(3.0), "3.0"},
        JSONCase{"DoubleNotFinite", jsonOfOne(std::numeric_limits<double>::infinity()), "null"},
        JSONCase{"UnsignedInt", jsonOfOne(7u), "7"},
        JSONCase{"UnsignedLong", jsonOfOne(8ul), "8"},
        JSONCase{"Bool", jsonOfOne(true), "true"},
        JSONCase{"Text", jsonOfOne(std::string("a b")), "\"a b\""},
        JSONCase{"Enum", jsonOfOne(Projection::Both), "\"Both\""},
        JSONCase{"Toggles", jsonOfOne(AxesLabelsToggles{std::string("100001")}), "\"100001\""},
        JSONCase{"Admiss", jsonOfOne(AdmissCriteriaEnabled{std::string("1")}), "\"01\""},
        JSONCase{"Speeds", jsonOfOne(SpeedDisplayChoices{}), "\"111\""},
        JSONCase{"Attributes", jsonOfOne(CurveAttributes{std::string("00100")}), "\"00100\""},
        JSONCase{"ThreeDoubles", jsonOfDoubles({0.5, 1, 2}), "[3,[0.5,1.0,2.0]]"},
        JSONCase{"NoValues", jsonOfDoubles({}), "[0,[]]"}),
    [](testing::TestParamInfo<JSONCase> const& info) { return info.param.label; });

// All messages go through one shared notifier. A new message replaces the previous text instead of
// being appended, and it reaches neither the journal nor the JSON record.
TEST_F(Journal, InfoLine) {
  Notifier<std::string>& info1 = InfoMessage::infoNotifier();
  EXPECT_EQ(&info1, &InfoMessage::infoNotifier());
  EXPECT_EQ(info1.name_, "Info");
  EXPECT_TRUE(info1.elementNames_.empty());
  EXPECT_EQ(info1.size_, 1u);
  StreamCapture out(std::cout);
  JSONRecorder json;
  InfoMessage::display_message("first");
  InfoMessage::display_message("second");
  EXPECT_EQ(info(), "second");
  InfoMessage::display_message("");
  EXPECT_EQ(info(), "");
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(json.entries().empty());
}

TEST_F(Journal, BundleLeavesOtherSubscribersAlone) {
  struct Widget : Subscriber {
    void receive(Publisher&) override { ++count; }
    int count = 0;
  } widget;
  StreamCapture out(std::cout);
  {
    Primal<std::string> p("Label", "text", {});
    // The widget outlives the setting, so the setting is destroyed with an outside subscriber
    // still attached; that must not trigger another receive().
    widget.subscribe(p.notifier_);
    p.notifier_.notify();
    EXPECT_EQ(out.str(), "Label: text\n");
    // Both references lead into the same bundle, so text written through asValue is seen through
    // asNotifier. No notify() follows, and the widget's count therefore stays at 1.
    Notifier<std::string>& asNotifier = p;
    std::string& asValue = p;
    asValue = "other";
    EXPECT_EQ(asNotifier.values_[0], "other");
  }
  EXPECT_EQ(widget.count, 1);
}

// Resuming with nothing on the stack is harmless, as it is for the journal's control. An entry
// pushed by hand is removed by one resume.
TEST_F(Journal, JSONControlResumeOnEmptyStack) {
  NotifierJSONControl::resume();
  EXPECT_TRUE(NotifierJSONControl::stack().empty());
  NotifierJSONControl::stack().push(false);
  NotifierJSONControl::resume();
  EXPECT_TRUE(NotifierJSONControl::stack().empty());
}

}  // namespace

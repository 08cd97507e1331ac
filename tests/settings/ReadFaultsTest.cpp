// Settings lines that cannot be taken as they are: values that do not parse
// are reported, unsigned values outside their bounds refuse the whole line,
// and grids never get fewer than two points per axis.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "JSONRecorder.h"
#include "StreamCapture.h"
#include "settings/Monitor.h"
#include "settings/NotifierInserterControl.h"
#include "settings/Primal.h"

namespace {

// A value that does not parse: one "WARNING: " line naming the setting and
// the text; the value is left as its reader leaves it, and the line still
// publishes (the replay notifies whatever happened).
struct UnreadableCase {
  std::string label;
  std::function<std::string(std::string const&, bool&)> replay;  // returns the journal
  std::string text;
  std::string setting;
  std::string journal;
};

void PrintTo(UnreadableCase const& c, std::ostream* os) { *os << c.label; }

template <class T>
std::function<std::string(std::string const&, bool&)> replayOne(T initial) {
  return [=](std::string const& text, bool& published) {
    T value = initial;
    StreamCapture out(std::cout);
    if constexpr (EnumerationValue<T>) {
      Monitor<T> m(value, "");
      std::istringstream is(text);
      published = m.notifier_.replay(is);
    } else if constexpr (IntegralValue<T>) {
      Monitor<T> m("Setting", value, T(0), T(1000));
      std::istringstream is(text);
      published = m.notifier_.replay(is);
    } else if constexpr (FloatingPointValue<T>) {
      Monitor<T> m("Setting", value);
      std::istringstream is(text);
      published = m.notifier_.replay(is);
    } else {
      Primal<T> p("Setting", value, {});
      std::istringstream is(text);
      published = p.notifier_.replay(is);
    }
    return out.str();
  };
}

std::function<std::string(std::string const&, bool&)> replayPair() {
  return [](std::string const& text, bool& published) {
    std::vector<double> v{1, 2};
    StreamCapture out(std::cout);
    Monitor<double> m("Setting", std::span<double>(v), {"a", "b"});
    std::istringstream is(text);
    published = m.notifier_.replay(is);
    return out.str();
  };
}

class UnreadableValue : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableValue, WarnsOnceAndGoesOn) {
  UnreadableCase const& c = GetParam();
  StreamCapture err(std::cerr);
  bool published = false;
  std::string const journal = c.replay(c.text, published);
  EXPECT_TRUE(published);
  EXPECT_EQ(journal, c.journal);
  std::string const warnings = err.str();
  EXPECT_EQ(countLines(warnings, "WARNING: "), 1) << warnings;
  EXPECT_NE(warnings.find("\"" + c.setting + "\""), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("\"abc\""), std::string::npos) << warnings;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableValue,
    testing::Values(
        UnreadableCase{"Double", replayOne(0.5), "abc", "Setting", "Setting: 0\n"},
        UnreadableCase{"Unsigned", replayOne(5ul), "abc", "Setting", "Setting: 0\n"},
        UnreadableCase{"BoolWord", replayOne(true), "abc", "Setting", "Setting: 0\n"},
        UnreadableCase{"Enum", replayOne(ODEIntegrator::Rosenbrock), "abc", "ODE Integrator",
                       "ODE Integrator: Rosenbrock\n"},
        UnreadableCase{"Flags", replayOne(SpeedDisplayChoices{}), "abc", "Setting",
                       "Setting: 111\n"},
        UnreadableCase{"Count", replayPair(), "abc 1 2", "Setting", "Setting: 2 1 2\n"},
        UnreadableCase{"SecondValue", replayPair(), "2 7 abc", "Setting", "Setting: 2 7 0\n"}),
    [](testing::TestParamInfo<UnreadableCase> const& info) { return info.param.label; });

// Values given without their count: the first value is no whole number, so
// the line is not read in part (a count of 0 and the rest dropped without a
// word) but warned about, and the values stay.
TEST(UnreadableValue, CountThatIsNoWholeNumber) {
  for (std::string const text : {"0.02 0.02", "2.5 7 8", "1e3 4 5"}) {
    StreamCapture err(std::cerr);
    bool published = false;
    EXPECT_EQ(replayPair()(text, published), "Setting: 2 1 2\n") << text;
    std::string const warnings = err.str();
    EXPECT_EQ(countLines(warnings, "WARNING: "), 1) << warnings;
    EXPECT_NE(warnings.find("cannot read a count from \"" + text.substr(0, text.find(' ')) + "\""), std::string::npos)
        << warnings;
  }
  // A whole count followed by its values still reads.
  StreamCapture err(std::cerr);
  bool published = false;
  EXPECT_EQ(replayPair()("2 0.02 0.03", published), "Setting: 2 0.02 0.03\n");
  EXPECT_EQ(err.str(), "");
}

TEST(UnreadableValue, ExhaustedLineIsNoError) {
  StreamCapture err(std::cerr);
  bool published = false;
  EXPECT_EQ(replayOne(std::string("kept"))("", published), "Setting: kept\n");
  EXPECT_EQ(replayPair()("2 9", published), "Setting: 2 9 2\n");
  EXPECT_EQ(replayOne(0.25)("   ", published), "Setting: 0.25\n");
  EXPECT_EQ(err.str(), "");
}

TEST(UnreadableValue, NonSeekableStreamStillWarns) {
  // A stream whose buffer cannot seek: the warning names the setting.
  struct NoSeek : std::stringbuf {
    using std::stringbuf::stringbuf;
    pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override {
      return pos_type(-1);
    }
  } buf("abc");
  std::istream is(&buf);
  double v = 1;
  Notifier<double> n("Step", v);
  StreamCapture err(std::cerr);
  n.extract(is);
  EXPECT_EQ(countLines(err.str(), "WARNING: "), 1);
  EXPECT_NE(err.str().find("\"Step\""), std::string::npos);
  EXPECT_TRUE(is.fail());
}

// Lines given to an unsigned setting with bounds: refused lines change
// nothing and publish nothing.
struct BoundsCase {
  std::string label;
  std::string name;
  std::vector<unsigned long> initial;
  unsigned long lower, upper;
  std::string text;
  bool accepted;
  std::vector<unsigned long> expected;
  int warnings = 1;  // of a refused line
};

void PrintTo(BoundsCase const& c, std::ostream* os) { *os << c.label; }

class UnsignedBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(UnsignedBounds, RefuseWholeLineOutsideBounds) {
  BoundsCase const& c = GetParam();
  std::vector<unsigned long> values = c.initial;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  JSONRecorder json;
  std::vector<std::string> names(values.size(), "n");
  Monitor<unsigned long> m(c.name, std::span<unsigned long>(values), names, c.lower, c.upper);
  std::istringstream is(c.text);
  bool const published = m.notifier_.replay(is);
  EXPECT_EQ(published, c.accepted);
  EXPECT_EQ(values, c.expected);
  if (c.accepted) {
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(json.entries().size(), 1u);
    EXPECT_EQ(countLines(out.str(), c.name + ":"), 1);
  } else {
    EXPECT_EQ(countLines(err.str(), "WARNING: "), c.warnings) << err.str();
    EXPECT_NE(err.str().find(c.name), std::string::npos);
    EXPECT_TRUE(is.fail());
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(json.entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsignedBounds,
    testing::Values(
        BoundsCase{"HugeGrid", "WorkArea Resol.", {127, 127}, 0, 400,
                   "2 100000000 100000000", false, {127, 127}},
        BoundsCase{"OnePointGrid", "WorkArea Resol.", {127, 127}, 2, 400, "2 1 50", false,
                   {127, 127}},
        BoundsCase{"ZeroPointGrid", "Transitional Grid Resol.", {127, 127}, 2, 400, "2 50 0",
                   false, {127, 127}},
        BoundsCase{"SmallestGrid", "Left WorkArea Resol.", {127, 127}, 0, 400, "2 2 400", true,
                   {2, 400}},
        BoundsCase{"OneDimensional", "1D Parameter Resol.", {127}, 2, 400, "1", false, {127}},
        BoundsCase{"FrequencyLow", "Point Frequency", {50}, 1, 500, "0", false, {50}},
        BoundsCase{"FrequencyHigh", "Point Frequency", {50}, 1, 500, "501", false, {50}},
        BoundsCase{"FrequencyMax", "Point Frequency", {50}, 1, 500, "500", true, {500}},
        BoundsCase{"FlowResolution", "Profile Flow Resol.", {25, 25}, 2, 256, "2 300 20",
                   false, {25, 25}},
        BoundsCase{"UnreadableToZero", "Max Wave Curve Segments", {5}, 1, 20, "x", false, {5},
                   2},  // the unreadable text, then the refusal of the 0 it became
        BoundsCase{"PartialLine", "Profile Flow Resol.", {25, 25}, 2, 256, "1 30", true,
                   {30, 25}}),
    [](testing::TestParamInfo<BoundsCase> const& info) { return info.param.label; });

// The bounds are those the setting is built with, whatever its name: a
// grid's floor of two points is declared where the grid setting is built,
// so a grid setting under a new name keeps it and another setting under a
// grid's name is not second-guessed.
TEST(UnsignedBounds, BoundsAreTheOnesGivenWhateverTheName) {
  std::vector<unsigned long> v{127, 127};
  StreamCapture err(std::cerr);
  Notifier<unsigned long> grid("Fine Grid Resol.", std::span<unsigned long>(v), {"x", "y"}, MIN_GRID_POINTS(),
                               MAX_RESOLUTION());
  EXPECT_EQ(grid.lower_, 2u);
  std::istringstream one("2 1 50");
  EXPECT_FALSE(grid.read(one));
  EXPECT_EQ(v, (std::vector<unsigned long>{127, 127}));
  Notifier<unsigned long> named("WorkArea Resol.", std::span<unsigned long>(v), {"x", "y"}, MIN_RESOLUTION(),
                                MAX_RESOLUTION());
  EXPECT_EQ(named.lower_, MIN_RESOLUTION());
  std::istringstream zero("2 0 50");
  EXPECT_TRUE(named.read(zero));
  EXPECT_EQ(v, (std::vector<unsigned long>{0, 50}));
}

TEST(UnsignedBounds, OtherTypesKeepUnenforcedBounds) {
  double d = 1;
  Notifier<double> n("Step", d);
  std::istringstream is("0");  // below the smallest positive normal double
  EXPECT_TRUE(n.replay(is));
  EXPECT_EQ(d, 0.0);
  bool b = false;
  Notifier<bool> nb("Flag", b, false, false);
  std::istringstream ib("1");
  EXPECT_TRUE(nb.read(ib));
  EXPECT_TRUE(b);
}

}  // namespace

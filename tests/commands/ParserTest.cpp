// The parser over a real command store: line splitting, special lines, echo,
// unknown names, failing commands and the text input modes.

#include <cmath>
#include <sstream>

#include "helia/Debug.h"
#include "Fixture.h"
#include "results/CommandLineHook.h"
#include "results/CurrentStateSpeed.h"
#include "settings/InfoMessage.h"

namespace {

using ParserTest = CommandFixture;

struct LineCase {
  std::string text;
  bool echo;
  bool ran;
  std::vector<std::string> runs;
  std::string out;
};

TEST_F(ParserTest, SplitsTrimsAndRecognisesSpecialLines) {
  std::vector<LineCase> const cases = {
      {"A;B", true, true, {"A|A", "B|B"}, "A\nB\n"},
      {"#A;B", true, false, {}, "#A;B\n"},
      {"A; #B", true, true, {"A|A"}, "A\n#B\n"},  // "#B" names a command
      {"  PAUSE  ", true, false, {}, "Pause\n"},
      {"pause", false, false, {}, ""},
      {"Quit", true, false, {"Quit|"}, ""},
      {"Quit: now", true, true, {"Quit|now"}, "Quit: now\n"},
      {"A; quit ;B", true, true, {"A|A", "Quit|"}, "A\n"},  // nothing runs after a quit line
      {"Hugoniot", true, true, {"Hugoniot|Hugoniot"}, "Hugoniot\n"},
      {"A:  a:b ", true, true, {"A|a:b"}, "A: a:b\n"},
      {"A: x", false, true, {"A|x"}, ""},
      {"%Factory", true, false, {}, "%Factory\n"},
      {"$nothing", false, false, {}, ""},
      {"Hugoniot Settings...", true, true, {}, "Hugoniot Settings...\n"},
  };
  for (LineCase const& c : cases) {
    runs().clear();
    Output const o = parse(c.text, c.echo);
    EXPECT_EQ(o.ran, c.ran) << c.text;
    EXPECT_EQ(runs(), c.runs) << c.text;
    EXPECT_EQ(o.out, c.out) << c.text;
  }
}

TEST_F(ParserTest, DebugLinesSwitchChannels) {
  Output o = parse("% ParserTestChannel");
  EXPECT_FALSE(o.ran);
  EXPECT_TRUE(Debug::debugging("ParserTestChannel"));
  EXPECT_NE(o.out.find("ParserTestChannel"), std::string::npos);
  o = parse("$ ParserTestChannel");
  EXPECT_FALSE(Debug::debugging("ParserTestChannel"));
}

TEST_F(ParserTest, IgnoredPanelLinesAreDroppedSilently) {
  ignorePanels = true;
  Output const o = parse("Hugoniot Settings...");
  EXPECT_FALSE(o.ran);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
  // Two characters are no panel line.
  EXPECT_TRUE(parse("..").ran);
}

// The empty line after a last ";" runs the empty name, which warns (once)
// but is no failed line; a name that is no command is one.
TEST_F(ParserTest, EmptyEndingLineRunsTheEmptyName) {
  std::size_t const failed = Parser::failedLines();
  Output o = parse("A;");
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(o.out, "A\n\n");
  EXPECT_EQ(o.err, "WARNING: Factory<7Command>: unrecognized product ''\n");
  EXPECT_EQ(Parser::failedLines(), failed);
  o = parse("");
  EXPECT_EQ(o.err, "");
}

TEST_F(ParserTest, UnknownNameWarnsOnceThenDoesNothing) {
  std::size_t const failed = Parser::failedLines();
  Output o = parse("Nothing Like This: 1");
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(Parser::failedLines(), failed + 1);
  EXPECT_EQ(o.err, "WARNING: Factory<7Command>: unrecognized product 'Nothing Like This'\n");
  o = parse("Nothing Like This: 2");
  EXPECT_EQ(o.err, "");
}

TEST_F(ParserTest, DuplicateEnrolmentKeepsTheFirst) {
  testing::internal::CaptureStderr();
  factory.enroll<RecordingCommand>("A", nameB);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Factory<7Command>: duplicate product 'A'\n");
  parse("A");
  EXPECT_EQ(runs(), std::vector<std::string>{"A|A"});
  std::ostringstream names;
  factory.print(names);
  EXPECT_EQ(names.str().substr(0, 4), "A\nB\n");
}

TEST_F(ParserTest, FailingCommandIsReportedAndTheRunGoesOn) {
  std::size_t const failed = Parser::failedLines();
  Output const o = parse("Throw: word;A");
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(runs(), std::vector<std::string>{"A|A"});
  EXPECT_EQ(o.err, "ERROR: St12out_of_range: no such word 'word' (line 'Throw: word')\n");
  EXPECT_EQ(Parser::failedLines(), failed + 1);
}

TEST_F(ParserTest, ReadLinesAreNotEchoed) {
  factory.enroll<RecordingCommand>("Read", nameA);
  factory.enroll<RecordingCommand>("read ignoring pauses", nameA);
  EXPECT_EQ(parse("Read").out, "");
  EXPECT_EQ(parse("read ignoring pauses").out, "");
  EXPECT_EQ(parse("Read: file").out, "Read: file\n");
}

TEST_F(ParserTest, TextModeReplacesArgumentsWithTheCurrentState) {
  inputMode.value_ = InputMode::Text;
  Output o = parse("Hugoniot");
  EXPECT_EQ(runs(), std::vector<std::string>{"Hugoniot|Hugoniot"});  // state unset
  CurrentStateSpeed<2>::setState(v2(0.1, 0.2), "test");
  runs().clear();
  o = parse("Hugoniot: 5 5");
  EXPECT_EQ(runs(), std::vector<std::string>{"Hugoniot at point|0.1 0.2"});
  EXPECT_EQ(o.out, "Hugoniot at point: 0.1 0.2\n");
  EXPECT_EQ(inputMode.value_, InputMode::Text);
}

TEST_F(ParserTest, TextOnceModeFallsBackToMouseAfterOneReplacement) {
  inputMode.value_ = InputMode::TextOnce;
  CurrentStateSpeed<2>::setState(v2(0.5, 0.25), "test");
  Output const o = parse("Hugoniot;Hugoniot");
  EXPECT_EQ(runs(), (std::vector<std::string>{"Hugoniot at point|0.5 0.25", "Hugoniot|Hugoniot"}));
  EXPECT_EQ(inputMode.value_, InputMode::Mouse);
  EXPECT_EQ(o.out, "Hugoniot at point: 0.5 0.25\nInput Mode: Mouse\nHugoniot\n");
}

// A value that cannot be read refuses the line: it is reported with the
// line, counted as a failed line, and changes nothing.
TEST_F(ParserTest, UnreadableValueIsReportedWithItsLine) {
  parse("Test at point: 0.25 0.75");
  ASSERT_EQ(result.makes, 1);
  std::size_t const failed = Parser::failedLines();
  Output const o = parse("Test at point: 0.5 x");
  EXPECT_EQ(result.makes, 1);
  EXPECT_EQ(result.refState[0], 0.25);
  EXPECT_EQ(result.refState[1], 0.75);
  EXPECT_EQ(Parser::failedLines(), failed + 1);
  EXPECT_NE(o.err.find("WARNING: "), std::string::npos);
  EXPECT_NE(o.err.find("'Test at point: 0.5 x'"), std::string::npos);
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
}

// Code below the commands runs its lines through the hook that Parser::setup
// installs: a line reaches the command store with the flags it was handed
// (echo writes it to the journal, inform also puts it on the info line), and
// a command file runs as a command loop, which a pause line ends.
TEST_F(ParserTest, LinesHandedThroughTheHookReachTheParserWithTheirFlags) {
  struct FlagCase {
    bool echo, inform;
    std::string out, info;
  };
  std::vector<FlagCase> const cases = {
      {false, false, "", "before"}, {true, false, "A: x\n", "before"}, {true, true, "A: x\n", "A: x\n"}};
  for (FlagCase const& c : cases) {
    runs().clear();
    InfoMessage::display_message("before");
    testing::internal::CaptureStdout();
    bool const ran = CommandLineHook::parseLine("A: x", c.echo, c.inform);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.echo << c.inform;
    EXPECT_TRUE(ran);
    EXPECT_EQ(runs(), std::vector<std::string>{"A|x"});
    EXPECT_EQ(InfoMessage::infoNotifier().values_[0], c.info) << c.echo << c.inform;
  }

  runs().clear();
  std::istringstream file("A: 1\npause\nB\n");
  testing::internal::CaptureStdout();
  CommandLineHook::runLoop(file, true, false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "A: 1\nPause\n");
  EXPECT_EQ(runs(), std::vector<std::string>{"A|1"});
}

}  // namespace

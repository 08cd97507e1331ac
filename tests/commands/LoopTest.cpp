// The command loop over streams, and "Read" over the redirected standard
// input.

#include <regex>
#include <sstream>

#include "Fixture.h"
#include "helia/IO.h"
#include "commands/CommandLoop.h"
#include "commands/ReadCommand.h"

namespace {

class LoopTest : public CommandFixture {
protected:
  std::vector<std::string> loop(std::string const& text, bool ignorePauses, std::string* out = nullptr) {
    std::istringstream in(text);
    std::string const label = "# Test Model";
    CommandLoop l{in, label, ignorePauses, {}};
    runs().clear();
    testing::internal::CaptureStdout();
    l.start_loop(true, false);
    std::string const o = testing::internal::GetCapturedStdout();
    if (out) *out = o;
    return runs();
  }
};

TEST_F(LoopTest, PausesStopUnlessIgnored) {
  std::string out;
  EXPECT_EQ(loop("A\npause\nB\n", false, &out), std::vector<std::string>{"A|A"});
  EXPECT_EQ(out, "A\nPause\n");
  EXPECT_EQ(loop("A\npause\nB\n", true, &out), (std::vector<std::string>{"A|A", "B|B"}));
  EXPECT_EQ(out, "A\nPause\nB\n");
}

TEST_F(LoopTest, ContinuationLinesJoinTheirBase) {
  EXPECT_EQ(loop("Hugoniot\n-at point: 1 2\n-at point: 3 4\nA\n", false),
            (std::vector<std::string>{"Hugoniot at point|1 2", "Hugoniot at point|3 4", "A|A"}));
  // After a blank line the base runs alone, and the "-" lines still extend it.
  EXPECT_EQ(loop("Hugoniot\n\n-at point: 1 2\n-at point: 3 4\n", false),
            (std::vector<std::string>{"Hugoniot|Hugoniot", "Hugoniot at point|1 2",
                                      "Hugoniot at point|3 4"}));
}

TEST_F(LoopTest, HeaderLinesAreSkipped) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(loop("# Version 1.0\n# Test Model\nA\n", false), std::vector<std::string>{"A|A"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // With a leading blank the label line reaches the parser as a command.
  testing::internal::CaptureStderr();
  loop(" # Test Model\n", false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Factory<7Command>: unrecognized product '# Test Model'\n");
}

TEST_F(LoopTest, ReadLinesAndQuitEndTheStream) {
  EXPECT_EQ(loop("A\nread\nRead Ignoring Pauses\nQUIT\nB\n", false),
            (std::vector<std::string>{"A|A", "Quit|"}));
}

TEST_F(LoopTest, LastLineWithoutLineBreakRuns) {
  EXPECT_EQ(loop("A\nB", false), (std::vector<std::string>{"A|A", "B|B"}));
  EXPECT_EQ(loop("Hugoniot\n-at point: 1 2", false),
            std::vector<std::string>{"Hugoniot at point|1 2"});
}

TEST_F(LoopTest, FailingLineDoesNotEndTheStream) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(loop("Throw\nA\n", false), std::vector<std::string>{"A|A"});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR: "), std::string::npos);
}

// What the program writes into its journal and writes again when the
// command before it runs again is passed over: the table listing and the
// marked lines of a table replay. Each case: the lines after a command A,
// and the commands that run.
TEST_F(LoopTest, TableListingsAndReplayedLinesArePassedOver) {
  struct Case {
    std::string text;
    std::vector<std::string> runs;
    std::string err = "";
  };
  for (Case const& c : {
           Case{"Table<17GeomRepresentable>:  empty\nB\n", {"A|A", "B|B"}},
           Case{"Table<17GeomRepresentable>:\n'A' 0x1\n-----\n'B: 1 2' 0x2 selected\n-----\nB\n",
                {"A|A", "B|B"}},
           // With the debug channel "Table": traces between the entries.
           Case{"Table<17GeomRepresentable>:\nvvvvv tableList():\n-----\n'A' 0x1\nA trace\n-----\n"
                "^^^^^ end tableList()\nB\n",
                {"A|A", "B|B"}},
           // A listing is over at the first line after a separator that is
           // not an entry.
           Case{"Table<17GeomRepresentable>:\n'A' 0x1\n-----\nA\nB\n", {"A|A", "A|A", "B|B"}},
           Case{"# Replayed table entries:\nA\nB\n# End of replayed table entries\nB\n", {"A|A", "B|B"}},
           // Only the exact head line starts a listing.
           Case{"Table<17GeomRepresentable>: B\nB\n", {"A|A", "B|B"},
                "unrecognized product 'Table<17GeomRepresentable>'"},
           // A user's lines that only begin as a listing does are reported
           // and run: a replay mark never closed, a head line followed by a
           // command, an entry without its separator.
           Case{"# Replayed table entries:\nHugoniot\n-at point: 1 2\nB", {"A|A", "Hugoniot at point|1 2", "B|B"},
                "WARNING: CommandLoop::start_loop(): the lines from '# Replayed table entries:' do not end as a "
                "listing the program writes; they are run\n"},
           Case{"Table<17GeomRepresentable>:\nB\nA\n", {"A|A", "B|B", "A|A"},
                "the lines from 'Table<17GeomRepresentable>:' do not end"},
           Case{"Table<17GeomRepresentable>:\n'A' 0x1\nB\n", {"A|A", "B|B"},
                "the lines from 'Table<17GeomRepresentable>:' do not end"},
           Case{"Table<17GeomRepresentable>:\nvvvvv tableList():\n-----\n'A' 0x1\nB\n", {"A|A", "B|B"},
                "the lines from 'Table<17GeomRepresentable>:' do not end"},
       }) {
    testing::internal::CaptureStderr();
    std::vector<std::string> const ran = loop("A\n" + c.text, true);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, c.runs) << c.text;
    if (c.err.empty())
      EXPECT_EQ(err, "") << c.text;
    else
      EXPECT_NE(err.find(c.err), std::string::npos) << err;
  }
}

// A read line in the input runs a read of its own, which rewinds the input
// at its end; the read around it then meets the line again and passes it
// with a warning, counted as a failed line, so the read ends.
TEST_F(LoopTest, AReadLineRunsOncePerRead) {
  std::string const label = "# Test Model";
  bool const ignorePauses = true;
  factory.enroll<ReadCommand>("Read", sceneList, label, ignorePauses);
  ReadCommand readAll(sceneList, label, ignorePauses);
  std::istringstream file("A\nRead: x\nB\n");
  IO::redirect_input(file);
  std::size_t const failed = Parser::failedLines();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  readAll.execute("Read Ignoring Pauses");
  std::string const err = testing::internal::GetCapturedStderr();
  std::string const out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(runs(), (std::vector<std::string>{"A|A", "B|B", "A|A", "B|B"}));
  EXPECT_EQ(out, "A\nRead: x\nB\nA\nB\n");
  EXPECT_EQ(err, "WARNING: CommandLoop::start_loop(): the line 'Read: x' has already run in this read; it is skipped\n");
  EXPECT_EQ(Parser::failedLines(), failed + 1);
  // The next read starts afresh: the line runs once more.
  runs().clear();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  readAll.execute("Read Ignoring Pauses");
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  IO::restore_input();
  EXPECT_EQ(runs(), (std::vector<std::string>{"A|A", "B|B", "A|A", "B|B"}));
}

TEST_F(LoopTest, ReadContinuesAfterEachPauseAndRewindsAtTheEnd) {
  std::string const label = "# Test Model";
  bool const stopAtPauses = false, ignorePauses = true;
  ReadCommand read(sceneList, label, stopAtPauses);
  ReadCommand readAll(sceneList, label, ignorePauses);
  std::istringstream file("A\npause\nB\n");
  IO::redirect_input(file);
  testing::internal::CaptureStdout();
  read.execute("Read");
  EXPECT_EQ(runs(), std::vector<std::string>{"A|A"});
  read.execute("Read");
  EXPECT_EQ(runs(), (std::vector<std::string>{"A|A", "B|B"}));
  readAll.execute("Read Ignoring Pauses");  // from the top again
  EXPECT_EQ(runs(), (std::vector<std::string>{"A|A", "B|B", "A|A", "B|B"}));
  std::string const out = testing::internal::GetCapturedStdout();
  IO::restore_input();
  EXPECT_EQ(out, "A\nPause\nB\nA\nPause\nB\n");
  // Without a redirected input, "Read" does nothing.
  runs().clear();
  read.execute("Read");
  EXPECT_TRUE(runs().empty());
}

}  // namespace

namespace {

TEST_F(LoopTest, ScriptMakesSelectsReplaysAndListsResults) {
  std::string const script =
      "# Version 0.1\n"
      "# Test Model\n"
      "Test\n"
      "-at point: 1 1\n"
      "-at point: 2 2\n"
      "Select Last in Table\n"
      "pause\n"
      "Vary RefState in Table at point: 3 3\n"
      "Display Table";
  std::istringstream in(script);
  std::string const label = "# Test Model";
  bool const ignorePauses = true;
  CommandLoop l{in, label, ignorePauses, {}};
  testing::internal::CaptureStdout();
  l.start_loop(true, false);
  std::string const out = testing::internal::GetCapturedStdout();
  std::regex const expected(
      "Test at point: 1 1\n"
      "Test at point: 2 2\n"
      "Select Last in Table\n"
      "Pause\n"
      "Vary RefState in Table at point: 3 3\n"
      "# Replayed table entries:\n"
      "Test at point: 1 1\n"
      "Test at point: 3 3\n"
      "# End of replayed table entries\n"
      "Display Table\n"
      "Table<17GeomRepresentable>:\n"
      "'Test at point: 1 1' 0x[0-9a-f]+\n-----\n"
      "'Test at point: 3 3' 0x[0-9a-f]+ selected\n-----\n");
  EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

}  // namespace

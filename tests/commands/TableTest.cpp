// A test result made, drawn, stored, listed, selected, erased and replayed
// through the table commands.

#include <FL/Fl.H>

#include <regex>

#include "helia/Debug.h"
#include "Fixture.h"
#include "results/JSONTable.h"
#include "commands/PostEraseCommandList.h"
#include "results/ResultTable.h"

namespace {

using TableTest = CommandFixture;
using Entries = Table<GeomRepresentable>;

bool blinking(GeomRepresentable const& g) {
  for (auto const& e : g.elemList())
    if (e.isSelected && e.blinkerPtr &&
        Fl::has_timeout(plenar::run<plenar::SourceScene>, e.blinkerPtr.get()))
      return true;
  return false;
}

// The points in a scene (the table results add empty scenes as well).
std::size_t points(plenar::SourceScene const& scene) {
  std::size_t n = 0;
  for (auto const& obj : scene.list())
    if (obj.actual()->name() == "Point") ++n;
  return n;
}

std::shared_ptr<GeomRepresentable> entry(std::size_t i) {
  return std::next(Entries::tableList().begin(), static_cast<long>(i))->second;
}

TEST_F(TableTest, AtPointCommandMakesDrawsAndStores) {
  std::size_t const jsonBefore = JSONTable::size();
  Output const o = parse("Test at point: 0.5 0.25");
  EXPECT_EQ(o.out, "Test at point: 0.5 0.25\n");
  EXPECT_EQ(result.makes, 1);
  EXPECT_EQ(result.refState, (v2(0.5, 0.25)));
  EXPECT_EQ(points(scene), 1u);
  ASSERT_EQ(Entries::tableList().size(), 1u);
  EXPECT_EQ(Entries::tableList().front().first, "Test at point: 0.5 0.25");
  EXPECT_EQ(entry(0)->elemList().size(), 1u);  // the copy owns the picture
  EXPECT_EQ(JSONTable::size(), jsonBefore + 1);
  EXPECT_EQ(JSONTable::lastIter()->first, "Test at point: 0.5 0.25");
}

// Where no window shows the scenes (a batch run) the same command builds no
// picture: it makes and stores, and the stored copy holds no element; while
// a debug channel is on the picture is built as before.
TEST_F(TableTest, WithoutWindowsACommandBuildsNoPictureUnlessADebugChannelIsOn) {
  struct Unseen {
    Unseen() { GeomRepresentable::picturesUnseen(true); }
    ~Unseen() {
      GeomRepresentable::picturesUnseen(false);
      Debug::remove("TableTest");
    }
  } const unseen;
  parse("Test at point: 0.5 0.25");
  EXPECT_EQ(result.makes, 1);
  EXPECT_EQ(points(scene), 0u);
  ASSERT_EQ(Entries::tableList().size(), 1u);
  EXPECT_TRUE(entry(0)->elemList().empty());
  Debug::add("TableTest");
  parse("Test at point: 0.5 0.25");
  EXPECT_EQ(points(scene), 1u);
  ASSERT_EQ(Entries::tableList().size(), 2u);
  EXPECT_EQ(entry(1)->elemList().size(), 1u);
}

TEST_F(TableTest, ListingShowsKeysPointersAndTheSelection) {
  Output o = parse("Display Table");
  EXPECT_EQ(o.out, "Display Table\nTable<17GeomRepresentable>:  empty\n");
  parse("Test at point: 0.1 0.2;Test at point: 0.1 0.2;Select First in Table");
  o = parse("Display Table", false);
  std::regex const listing(
      "Table<17GeomRepresentable>:\n"
      "'Test at point: 0.1 0.2' 0x[0-9a-f]+ selected\n-----\n"
      "'Test at point: 0.1 0.2' 0x[0-9a-f]+\n-----\n");
  EXPECT_TRUE(std::regex_match(o.out, listing)) << o.out;
}

TEST_F(TableTest, SelectionMovesTheCursorAndBlinks) {
  parse("Test at point: 1 1;Test at point: 2 2;Test at point: 3 3");
  parse("Select Next in Table;Select Previous in Table");
  EXPECT_EQ(ResultTable::selectedIndex(), -1);  // nothing without a cursor
  parse("Select First in Table;Select Next in Table");
  EXPECT_EQ(ResultTable::selectedIndex(), 1);
  EXPECT_TRUE(blinking(*entry(0)));
  EXPECT_TRUE(blinking(*entry(1)));
  parse("Deselect Table");
  EXPECT_EQ(ResultTable::selectedIndex(), -1);
  EXPECT_TRUE(blinking(*entry(0)));
  EXPECT_FALSE(blinking(*entry(1)));
  parse("Select Last in Table;Select Next in Table");
  EXPECT_EQ(ResultTable::selectedIndex(), 2);
  parse("Select First in Table;Select Previous in Table");
  EXPECT_EQ(ResultTable::selectedIndex(), 0);
  Output const o = parse("Select Closest in Table at point: 9 9");
  EXPECT_NE(o.err.find("WARNING: Table::findClosestEntry() is not implemented\n"), std::string::npos);
  EXPECT_EQ(ResultTable::selectedIndex(), 0);
}

TEST_F(TableTest, BlinkingHidesThenShowsAndStopsVisible) {
  parse("Test at point: 1 1;Select First in Table");
  auto const& e = entry(0)->elemList().front();
  plenar::Point p(stateSpace);
  auto* point = dynamic_cast<plenar::ActualPoint*>(e.geomObj.actual().get());
  ASSERT_NE(point, nullptr);
  plenar::Color const shown = point->colors().color;
  plenar::run<plenar::SourceScene>(e.blinkerPtr.get());  // hidden
  EXPECT_NE(point->colors().color, shown);
  plenar::run<plenar::SourceScene>(e.blinkerPtr.get());  // shown
  EXPECT_EQ(point->colors().color, shown);
  plenar::run<plenar::SourceScene>(e.blinkerPtr.get());  // hidden
  parse("Deselect Table");
  EXPECT_EQ(point->colors().color, shown);
}

TEST_F(TableTest, DestroyedBlinkerLeavesNoTimer) {
  void* b = nullptr;
  {
    auto blinker = std::make_shared<plenar::Blinker<plenar::SourceScene>>(plenar::Point(stateSpace), scene);
    blinker->start();
    b = blinker.get();
    EXPECT_TRUE(Fl::has_timeout(plenar::run<plenar::SourceScene>, b));
  }
  EXPECT_FALSE(Fl::has_timeout(plenar::run<plenar::SourceScene>, b));
}

TEST_F(TableTest, EraseTableRemovesEveryPictureAndStopsBlinking) {
  parse("Test at point: 1 1;Test at point: 2 2;Select First in Table;Select Next in Table");
  auto const first = entry(0);
  EXPECT_EQ(points(scene), 2u);
  parse("Erase Table");
  EXPECT_EQ(points(scene), 0u);
  EXPECT_TRUE(Entries::tableList().empty());
  EXPECT_FALSE(Entries::hasSelection());
  EXPECT_FALSE(blinking(*first));
  EXPECT_EQ(parse("Display Table", false).out, "Table<17GeomRepresentable>:  empty\n");
}

TEST_F(TableTest, ReplayRecomputesEveryEntryAndKeepsTheSelection) {
  parse("Test at point: 1 1;Test at point: 2 2;Test at point: 3 3;Select First in Table;"
        "Select Next in Table;Select Next in Table;Select Previous in Table");
  Output const o = parse("Replay Table", false);
  // The echoed keys stand between the two comment lines that mark a replay.
  EXPECT_EQ(o.out, "# Replayed table entries:\nTest at point: 1 1\nTest at point: 2 2\nTest at point: 3 3\n"
                   "# End of replayed table entries\n");
  EXPECT_EQ(result.makes, 6);
  EXPECT_EQ(Entries::tableList().size(), 3u);
  EXPECT_EQ(points(scene), 3u);
  EXPECT_EQ(ResultTable::selectedIndex(), 1);
  EXPECT_TRUE(blinking(*entry(1)));
  EXPECT_FALSE(blinking(*entry(0)));
}

TEST_F(TableTest, ReplayGoesOnPastAFailingEntry) {
  parse("Test at point: 1 1");
  Entries::store("Throw: bad", std::make_shared<TestResult>());
  parse("Test at point: 2 2");
  Output const o = parse("Replay Table", false);
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  EXPECT_EQ(Entries::tableList().size(), 2u);
  EXPECT_EQ(Entries::tableList().back().first, "Test at point: 2 2");
}

TEST_F(TableTest, VaryRefStateReplacesTheStateOfTheSelectedKey) {
  Output o = parse("Vary RefState in Table at point: 1 1");
  EXPECT_NE(o.err.find("nothing is on the ResultTable"), std::string::npos);
  parse("Test at point: 1 1;Test at point: 2 2");
  o = parse("Vary RefState in Table at point: 1 1");
  EXPECT_NE(o.err.find("nothing is selected on the ResultTable"), std::string::npos);
  parse("Select Last in Table");
  o = parse("Vary RefState in Table at point: 0.25 0.75", false);
  EXPECT_EQ(o.out, "# Replayed table entries:\nTest at point: 1 1\nTest at point: 0.25 0.75\n"
                   "# End of replayed table entries\n");
  EXPECT_EQ(Entries::tableList().back().first, "Test at point: 0.25 0.75");
  EXPECT_EQ(ResultTable::selectedIndex(), 1);
  EXPECT_EQ(points(scene), 2u);
}

TEST_F(TableTest, VaryRefStateNeedsAStateInTheKey) {
  Entries::store("Inflection", std::make_shared<TestResult>());
  parse("Select First in Table");
  Output const o = parse("Vary RefState in Table at point: 1 1");
  EXPECT_NE(o.err.find("does not have a refState"), std::string::npos);
  EXPECT_EQ(Entries::tableList().front().first, "Inflection");
}

TEST_F(TableTest, EraseByExpressionEndsWithOneNoMatchWarning) {
  parse("Test at point: 1 1;Test at point: 2 2");
  testing::internal::CaptureStderr();
  ResultTable::erase(Pattern("^Test at point.*"), true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Table<17GeomRepresentable>: no match for regex\n");
  EXPECT_TRUE(Entries::tableList().empty());
  EXPECT_EQ(points(scene), 0u);
}

TEST_F(TableTest, ResultCommandDrawsWithoutKeepingPictures) {
  result.refState = v2(0.5, 0.5);
  parse("Test");
  EXPECT_EQ(points(scene), 1u);
  EXPECT_EQ(speedScene.n_objects(), 1u);  // an empty scene object
  ASSERT_EQ(Entries::tableList().size(), 1u);
  EXPECT_TRUE(entry(0)->elemList().empty());
  parse("Erase Table");
  EXPECT_EQ(points(scene), 1u);  // not recorded, so not removed
}

TEST_F(TableTest, EraseRunsThePostEraseList) {
  parse("Test at point: 1 1");
  parse("PostErase Add: Test at point: 2 2;PostErase Add: Erase");
  EXPECT_EQ(PostEraseCommandList::commandList(), std::vector<std::string>{"Test at point: 2 2"});
  Output const o = parse("Erase");
  EXPECT_EQ(o.out, "Erase\n");  // the post-erase line is not echoed
  EXPECT_EQ(points(scene), 1u);
  EXPECT_EQ(result.refState, (v2(2, 2)));
}

TEST_F(TableTest, PostEraseLinesThatEditTheListStayFinite) {
  parse("PostErase Add: A;PostErase Add: PostErase Remove Matches: ^B$;PostErase Add: B");
  parse("PostErase Add: PostErase Add: A;PostErase Add: Erase: again");
  runs().clear();
  parse("Erase");
  EXPECT_EQ(runs(), std::vector<std::string>{"A|A"});  // B was removed before its turn
  EXPECT_EQ(PostEraseCommandList::commandList().size(), 5u);
  Output const o = parse("PostErase Show");
  EXPECT_EQ(o.err.substr(0, 24), "PostErase Command List:\n");
  parse("PostErase Remove Matches: ^PostErase");
  EXPECT_EQ(PostEraseCommandList::commandList(),
            (std::vector<std::string>{"A", "Erase: again", "A"}));
  Output const bad = parse("PostErase Remove Matches: (");
  EXPECT_NE(bad.err.find("ERROR: "), std::string::npos);
  EXPECT_EQ(PostEraseCommandList::commandList().size(), 3u);
}

// Compiling a pattern recurses once per character, and a backtracking search
// once per character of the line: a pattern over the bound is refused, and
// the search does not backtrack, so neither exhausts the stack.
TEST_F(TableTest, LongPatternsAndLongLinesDoNotExhaustTheStack) {
  std::string const longLine(100000, 'a');
  PostEraseCommandList::add("B");
  PostEraseCommandList::add(longLine);
  std::size_t const failed = Parser::failedLines();
  Output const refused = parse("PostErase Remove Matches: " + std::string(200000, '1'));
  EXPECT_EQ(refused.err, "WARNING: PostEraseCommandList::removeMatches(): the pattern has 200000 characters, "
                         "more than 1024; the list is unchanged\n");
  EXPECT_EQ(Parser::failedLines(), failed + 1);
  EXPECT_EQ(PostEraseCommandList::commandList().size(), 2u);
  // A pattern of the bound's length is compiled.
  parse("PostErase Remove Matches: " + std::string(MAX_PATTERN_LENGTH(), 'c'));
  EXPECT_EQ(Parser::failedLines(), failed + 1);
  // Nothing matches: a search from every start in turn would take the
  // square of the line's length.
  parse("PostErase Remove Matches: (a|aa)*c");
  EXPECT_EQ(PostEraseCommandList::commandList().size(), 2u);
  parse("PostErase Remove Matches: ^(a|b)*$");
  EXPECT_EQ(PostEraseCommandList::commandList(), std::vector<std::string>{"B"});
  // A back-reference needs backtracking: refused as a bad pattern.
  Output const backReference = parse("PostErase Remove Matches: (B)\\1");
  EXPECT_NE(backReference.err.find("ERROR: "), std::string::npos) << backReference.err;
  EXPECT_EQ(PostEraseCommandList::commandList(), std::vector<std::string>{"B"});
}

// The table's own look-ups search keys, which are command lines of any
// length, with the same non-backtracking search: a backtracking search
// recurses once per character of a key (200,000 overflow the stack) and
// takes exponential time on "(a|aa)*c" over a run of a's. Both finish at
// once here, with the right answers.
TEST_F(TableTest, PatternLookUpsOverLongKeysDoNotBacktrack) {
  std::string const longKey = "Test at point: " + std::string(200000, 'a');
  Entries::store("Test at point: 1 1", std::make_shared<TestResult>());
  Entries::store(longKey, std::make_shared<TestResult>());
  Pattern const whole("^Test at point: (a|b)*$");
  auto const found = Entries::findEntry(whole);
  ASSERT_NE(found, Entries::tableList().end());
  EXPECT_EQ(found->first.size(), longKey.size());
  Entries::List const last = Entries::find_all_last(Pattern("^Test at point.*"));
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last.front().first.size(), longKey.size());  // newest first
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Entries::find_all_last(Pattern("(a|aa)*c")).empty());
  ResultTable::erase(Pattern("(a|aa)*c"), true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: Table<17GeomRepresentable>: no match for regex\n");
  EXPECT_EQ(Entries::tableList().size(), 2u);
  ResultTable::erase(whole, true);
  ASSERT_EQ(Entries::tableList().size(), 1u);
  EXPECT_EQ(Entries::tableList().front().first, "Test at point: 1 1");
  // A pattern over the bound is refused before it is compiled.
  EXPECT_THROW(Pattern(std::string(Pattern::maxLength + 1, 'a')), std::length_error);
  EXPECT_THROW(Pattern("(a)\\1"), std::regex_error);
}

}  // namespace

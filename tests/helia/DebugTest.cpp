/*
 * Exercises the process-wide table of named debug channels: marked text lines switch channels on
 * and off, a printed list reads back, a stream scan restores its position, and an environment
 * variable fills the table. The table outlives a single test, so the fixture empties it before and
 * after each one.
 */
#include "helia/Debug.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

namespace {

struct DebugChannels : ::testing::Test {
  void SetUp() override { Debug::clear(); }
  void TearDown() override { Debug::clear(); }
};

TEST_F(DebugChannels, LinesSwitchChannelsOnAndOff) {
  struct Case {
    std::string line, name, args;
  };
  // A name runs until a number or a colon: "% swap buffers" keeps both words, "% DetectPoint 0.1
  // 0.2" splits before 0.1, and the colon after "label" lets its arguments begin with a word.
  std::vector<Case> const cases = {
      {"% Parser", "Parser", ""},
      {"% swap buffers", "swap buffers", ""},
      {"% DetectPoint 0.1 0.2", "DetectPoint", "0.1 0.2"},
      {"% DetectPoint: 0.1 0.2", "DetectPoint", "0.1 0.2"},
      {"%   JSON: 80  ", "JSON", "80"},
      {"% Shift -1 .5", "Shift", "-1 .5"},
      {"% label: first words, then 3", "label", "first words, then 3"},
  };
  for (auto const& c : cases) {
    Debug::clear();
    EXPECT_EQ(Debug::parseDebugLine(c.line), c.name) << c.line;
    EXPECT_TRUE(Debug::debugging(c.name)) << c.line;
    EXPECT_EQ(Debug::args(c.name), c.args) << c.line;
    EXPECT_EQ(Debug::parseDebugLine("$ " + c.name), c.name);
    EXPECT_FALSE(Debug::debugging(c.name)) << c.line;
  }
}

TEST_F(DebugChannels, OtherLinesAreLeftAlone) {
  for (std::string line : {"", "Parser", "# comment", "%", "$ "}) {
    EXPECT_EQ(Debug::parseDebugLine(line), "") << line;
  }
  EXPECT_TRUE(Debug::channels().empty());
}

TEST_F(DebugChannels, WrittenLinesReadBackToTheSameNameAndArguments) {
  Debug::add("swap buffers");
  Debug::add("DetectPoint", "0.1 0.2");
  // These arguments start with a word, so they survive only if the printed line separates them
  // from the name; otherwise they would read back as part of it.
  Debug::add("JSON", "not a number");
  std::ostringstream list;
  Debug::printLineList(list);
  std::ostringstream removal;
  Debug::printRemoveLine(removal, "swap buffers");

  Debug::clear();
  std::istringstream lines(list.str());
  std::string line;
  while (std::getline(lines, line)) Debug::parseDebugLine(line);
  EXPECT_EQ(Debug::channels(), (std::vector<std::string>{"DetectPoint", "JSON", "swap buffers"}));
  EXPECT_EQ(Debug::args("DetectPoint"), "0.1 0.2");
  EXPECT_EQ(Debug::args("JSON"), "not a number");
  EXPECT_EQ(Debug::args("swap buffers"), "");

  Debug::parseDebugLine(removal.str());
  EXPECT_FALSE(Debug::debugging("swap buffers"));
}

TEST_F(DebugChannels, ReadAllDebugNamesLeavesTheStreamWhereItWas) {
  std::istringstream in("first line\n% Parser\nPoint: 1 2\n% DetectPoint 1 2\n$ Parser\n");
  std::string first;
  std::getline(in, first);
  // The scan starts after "first line" and applies lines in order, so the later "$ Parser" undoes
  // "% Parser". It must then restore both position and state, even after reaching the end.
  Debug::readAllDebugNames(in);
  EXPECT_FALSE(Debug::debugging("Parser"));
  EXPECT_EQ(Debug::args("DetectPoint"), "1 2");
  EXPECT_TRUE(in.good());
  std::string next;
  std::getline(in, next);
  EXPECT_EQ(next, "% Parser");
}

TEST_F(DebugChannels, InitTakesChannelsFromTheEnvironmentOnly) {
  setenv("ZUL_DEBUG", "Parser;swap buffers;DetectPoint 0.5 0.25", 1);
  char prog[] = "zul";
  char opt[] = "--in";
  char* argv[] = {prog, opt, nullptr};
  // The entries are split at semicolons and need no "%" marker.
  Debug::init(2, argv, true);
  unsetenv("ZUL_DEBUG");
  EXPECT_TRUE(Debug::debugging("Parser"));
  EXPECT_TRUE(Debug::debugging("swap buffers"));
  EXPECT_EQ(Debug::args("DetectPoint"), "0.5 0.25");
  EXPECT_EQ(Debug::programName(), "zul");
}

TEST_F(DebugChannels, DebuggingIsSafeFromManyThreads) {
  Debug::add("Grid");
  std::vector<std::thread> threads;
  // Sized up front, so each worker writes only its own element and nothing reallocates; the totals
  // are read after the joins.
  std::vector<int> hits(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &hits] {
      for (int i = 0; i < 20000; ++i) hits[t] += Debug::debugging("Grid") ? 1 : 0;
    });
  // Switching other channels while the workers read must not disturb them.
  for (int i = 0; i < 2000; ++i) {
    Debug::add("Other" + std::to_string(i % 7));
    Debug::remove("Other" + std::to_string(i % 7));
  }
  for (auto& th : threads) th.join();
  for (int h : hits) EXPECT_EQ(h, 20000);
}

}  // namespace

/*
 * Covers small helpers for strings, the environment, the JSON hook, the console prompt, fatal
 * checks and log scopes. Tests that replace the hook or standard input put the old one back before
 * they end, because later tests in the same process share it. The death tests run their failing
 * statement in a child process and match what it writes to standard error.
 */
#include "helia/Console.h"
#include "helia/IO.h"
#include "helia/NotifierJSONHandler.h"
#include "helia/StringUtilities.h"
#include "helia/loguru.h"

#include <cassert>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

TEST(Strings, TrimAndCase) {
  EXPECT_EQ(stripSurroundingWhiteSpace("  \t a b \n"), "a b");
  EXPECT_EQ(stripSurroundingWhiteSpace(" \t\n"), "");
  EXPECT_EQ(stripSurroundingWhiteSpace(""), "");
  EXPECT_EQ(toLower("Read Ignoring PAUSES"), toLower("read ignoring pauses"));
  EXPECT_EQ(toUpper("quit"), "QUIT");
}

TEST(Strings, Truncate) {
  struct Case {
    std::string text, args, result;
  };
  // The limit arrives as text: "3" keeps three characters and adds dots, "6" fits exactly, and an
  // empty, non-numeric, zero or negative limit leaves the text whole.
  for (Case const& c : {Case{"abcdef", "3", "abc..."}, Case{"abcdef", "6", "abcdef"},
                        Case{"abcdef", "", "abcdef"}, Case{"abcdef", "x", "abcdef"},
                        Case{"abcdef", "0", "abcdef"}, Case{"abcdef", "-2", "abcdef"}})
    EXPECT_EQ(truncate(c.text, c.args), c.result) << c.args;
}

TEST(Strings, GetEnv) {
  setenv("HELIA_TEST_VALUE", "value", 1);
  EXPECT_EQ(getEnv("HELIA_TEST_VALUE"), "value");
  unsetenv("HELIA_TEST_VALUE");
  EXPECT_EQ(getEnv("HELIA_TEST_VALUE"), "");
}

TEST(JSONHook, FirstHandlerAcceptsEveryCallAndCanBeReplaced) {
  ASSERT_TRUE(static_cast<bool>(NotifierJSONHandler::handler_));
  NotifierJSONHandler::handle("Info", nlohmann::json("x"));  // accepted, dropped
  std::string seen;
  // Kept for the last line: the replacement captures the local seen by reference and must not stay
  // installed after this test.
  auto const first = NotifierJSONHandler::handler_;
  NotifierJSONHandler::handler_ = [&](std::string const& name, nlohmann::json const& j) {
    seen = name + "=" + j.dump();
  };
  NotifierJSONHandler::handle("Speed", nlohmann::json(0.5));
  EXPECT_EQ(seen, "Speed=0.5");
  NotifierJSONHandler::handler_ = nullptr;  // an empty hook is still safe
  NotifierJSONHandler::handle("Speed", nlohmann::json(1));
  NotifierJSONHandler::handler_ = first;
}

TEST(Console, AskToContinueNeverReadsRedirectedInput) {
  std::istringstream script("Point: 1 2\n");
  IO::redirect_input(script);
  ask_to_continue();
  std::string line;
  std::getline(std::cin, line);
  // Restored while script still exists, so std::cin is not left with a destroyed buffer. Had the
  // prompt consumed the line, getline would have found nothing.
  IO::restore_input();
  EXPECT_EQ(line, "Point: 1 2");
}

TEST(FatalCheck, NamesTheExpressionAndTheSource) {
  int const n = 3;
  // The line number is matched as a pattern, so edits above do not break the test.
  EXPECT_DEATH(CHECK_F(n == 4), "UtilitiesTest.cpp:[0-9]+  CHECK FAILED:  n == 4  ");
  CHECK_F(n == 3);  // a true check does nothing
}

TEST(LogScope, WritesNestedLinesOnlyWhenEnabled) {
  testing::internal::CaptureStderr();
  {
    // The inner block ends the scope, and so writes its closing line, before the captured text is
    // read.
    LOG_SCOPE_IF(true, "fill");
    LOG_IF_S(true) << "cells: " << 4;
    LOG_IF_S(false) << "hidden";
    LOG_SCOPE_IF(false, "quiet");
  }
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("{ fill"), std::string::npos);
  EXPECT_NE(err.find("  cells: 4"), std::string::npos);
  EXPECT_NE(err.find("} fill"), std::string::npos);
  EXPECT_EQ(err.find("hidden"), std::string::npos);
  EXPECT_EQ(err.find("quiet"), std::string::npos);
}

}  // namespace

// Assertions guard programming errors in every build type, the development
// builds (RelWithDebInfo, Debug, the sanitized build) included: NDEBUG is
// never defined, so a failed assertion ends the program.
TEST(BuildFlags, AssertionsAreCompiledIn) {
  int const two = 2;
  EXPECT_DEATH(assert(two + two == 5), "two \\+ two == 5");
}

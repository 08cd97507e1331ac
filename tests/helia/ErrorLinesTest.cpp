// The error and warning lines: each kind is written with its marker in one
// piece on standard error, and exactly the kinds that fail a run are counted.
#include "helia/ErrorLines.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <string>
#include <thread>

#include "StreamCapture.h"

namespace {

TEST(ErrorLines, EachKindHasItsMarkerAndOnlyFailuresCount) {
  struct Case {
    void (*write)();
    std::string text;
    std::size_t counted;
  };
  Case const cases[] = {
      {[] { ErrorLines::error("cannot open '", "x", "'\n"); }, "ERROR: cannot open 'x'\n", 1},
      {[] { ErrorLines::uncountedError("zul: ", 7, '\n'); }, "ERROR: zul: 7\n", 0},
      {[] { ErrorLines::warning("two\nlines\n"); }, "WARNING: two\nlines\n", 0},
      {[] { ErrorLines::failingWarning("skipped\n"); }, "WARNING: skipped\n", 1},
      {[] { ErrorLines::report("WARNING: carried marker\n"); }, "WARNING: carried marker\n", 1},
      {[] { ErrorLines::write("writer(): WARNING: inside\n"); }, "writer(): WARNING: inside\n", 0},
  };
  for (Case const& c : cases) {
    std::size_t const before = ErrorLines::count();
    StreamCapture err(std::cerr);
    c.write();
    EXPECT_EQ(err.str(), c.text);
    EXPECT_EQ(ErrorLines::count() - before, c.counted) << c.text;
  }
}

// A collection sees the failures of its lifetime, on every thread, with
// their texts; an inner one only those of its own; uncounted lines are not
// failures.
TEST(ErrorLines, ACollectionGathersTheFailuresOfItsLifetime) {
  StreamCapture err(std::cerr);
  ErrorLines::error("before\n");
  ErrorLines::Collection outer;
  ErrorLines::warning("plain\n");
  std::thread([] { ErrorLines::error("on a worker\n"); }).join();
  {
    ErrorLines::Collection inner;
    ErrorLines::failingWarning("refused\n");
    EXPECT_EQ(inner.failures(), 1U);
    EXPECT_EQ(inner.texts(), "WARNING: refused\n");
  }
  ErrorLines::uncountedError("last word\n");
  EXPECT_EQ(outer.failures(), 2U);
  EXPECT_EQ(outer.texts(), "ERROR: on a worker\nWARNING: refused\n");
}

// The parts are written as standard error would write them.
TEST(ErrorLines, PartsTakeTheFormatOfStandardError) {
  auto const precision = std::cerr.precision(3);
  std::string const text = ErrorLines::text(1.0 / 3.0, ' ', 2);
  std::cerr.precision(precision);
  EXPECT_EQ(text, "0.333 2");
}

}  // namespace

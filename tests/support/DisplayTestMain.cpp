// The main of the test programs that need an X display. Where no display
// is named (DISPLAY unset or empty, as on a machine without one) the
// program runs none of its tests and says so, so that it passes there as
// the programs without a display do; a display that is named but cannot be
// opened still fails the tests that ask for it, so a broken virtual
// display under the test command never passes as tests left out. Listing
// the tests (as the build's test discovery does, with or without a
// display) lists them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  char const* display = std::getenv("DISPLAY");
  if ((display == nullptr || *display == '\0') && !GTEST_FLAG_GET(list_tests)) {
    std::cout << "No display is named (DISPLAY is unset): the tests of this program need one and are not run.\n";
    GTEST_FLAG_SET(filter, "-*");
  }
  return RUN_ALL_TESTS();
}

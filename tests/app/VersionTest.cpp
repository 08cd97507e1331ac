/*
 * Pins the format of the version string.
 */
#include "settings/Version.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Version, NamesTheReleaseAndTheSourceRevision) {
  // The whole string must match; any seven lowercase hex digits pass.
  EXPECT_TRUE(std::regex_match(versionString(), std::regex(R"(ZUL 5\.1\.7 rev 1 \([0-9a-f]{7} on release\))")))
      << versionString();
}

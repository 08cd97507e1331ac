/*
 * Builds the version text once, at the first call, and returns that string afterwards.
 */
#include "settings/Version.h"

#include "ZULRevision.h"  // generated at build time

std::string const& versionString() {
  static std::string const version = std::string("ZUL 5.1.7 rev 1 (") + ZUL_SOURCE_REVISION + " on release)";
  return version;
}

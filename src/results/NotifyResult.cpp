/*
 * Gives the fixed display name, static because a reference is returned.
 */
#include "results/NotifyResult.h"

std::string const& NotifyResult::name() const {
  static std::string const n = "Notify Result";
  return n;
}

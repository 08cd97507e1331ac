/*
 * Words the warnings for settings lines and recovers the offending text: Notifier's readers call
 * wordAt() on the failed stream and pass its result to reportUnreadable().
 */
#include "settings/Notifier.h"

#include <array>
#include <iostream>
#include "helia/ErrorLines.h"

void NotifierSupport::reportUnreadable(std::string const& name, std::string const& what,
                                       std::string const& text) {
  ErrorLines::failingWarning("Notifier::extract(): setting \"", name, "\": cannot read a ", what, " from \"", text,
                             "\"\n");
}

void NotifierSupport::reportRefused(std::string const& name, std::size_t index,
                                    unsigned long long value, unsigned long long lower,
                                    unsigned long long upper) {
  // Positions count from 1 for the user, so index 0 prints as position 1.
  ErrorLines::failingWarning("Notifier::extract(): setting \"", name, "\": value ", value, " at position ", index + 1,
                             " lies outside [", lower, ", ", upper, "]; the line is ignored\n");
}

std::string NotifierSupport::wordAt(std::istream& is, std::streampos start) {
  if (start == std::streampos(-1)) return {};
  std::ios::iostate const state = is.rdstate();
  // With failbit set, tellg() would return -1 and the word could not be read, hence the saved
  // state.
  is.clear();
  std::streampos const here = is.tellg();
  is.seekg(start);
  std::string word;
  is >> word;
  // Reading the word may itself fail, and seekg() does not move a failed stream.
  is.clear();
  if (here != std::streampos(-1)) is.seekg(here);
  is.setstate(state);
  return word;
}

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_NOTIFIER_INSTANCE(T) template class Notifier<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_INSTANCE)
#endif

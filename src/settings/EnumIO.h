#pragma once
// Names of the values of an option enumeration, and the text and JSON forms
// of enumeration values built on them.
//
// `EnumIO<E>` only declares its two functions: every enumeration that has a
// text form defines both, in the library that owns the enumeration (the
// application's in libZUL, the toolkit's in libkestra and libdoral, the
// three-phase vocabulary's in libbrenta). Using the forms with an enumeration
// that has no table is a link error.
//
// This header is header-only apart from libhelia's `toUpper`, so that the
// graphics libraries can use it without the application library.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "helia/StringUtilities.h"

template <class T>
class EnumIO {
public:
  // The names of the values, the name of value i at index i; one table per
  // enumeration, built on the first call and kept until the process ends.
  static std::vector<std::string> const& enum_names();
  // The enumeration's title, which names its settings.
  static std::string const& description();
};

// Writes the value's name. A value outside the name table raises
// std::out_of_range and writes nothing.
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
std::ostream& operator<<(std::ostream& os, E const& e) {
  std::vector<std::string> const& names = EnumIO<E>::enum_names();
  // A negative value becomes a huge index, so it is out of range as well.
  std::string const& name = names.at(static_cast<std::uint32_t>(static_cast<std::int32_t>(e)));
  os << name;
  return os;
}

// Reads one word: a name in any letter case, or else a value number taken
// from the start of the word ("2x" gives 2). Anything else sets failbit and
// leaves the value unchanged; the word is consumed in every case.
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
std::istream& operator>>(std::istream& is, E& e) {
  std::string word;
  is >> word;
  if (is.fail()) return is;  // no word (or the stream had failed before)
  std::string const upper = toUpper(word);
  std::vector<std::string> const& names = EnumIO<E>::enum_names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (toUpper(names[i]) == upper) {
      e = static_cast<E>(static_cast<std::int32_t>(i));
      return is;
    }
  }
  std::istringstream number(upper);
  int n = 0;
  number >> n;
  if (number.fail() || n < 0 || static_cast<std::size_t>(n) >= names.size()) {
    is.setstate(std::ios::failbit);
    return is;
  }
  e = static_cast<E>(n);
  return is;
}

// The JSON form of a value: a string holding its name. Enumerations of other
// namespaces (the toolkit's) are not looked up here; the JSON library writes
// them as numbers.
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void to_json(nlohmann::json& j, E const& e) {
  std::ostringstream os;
  os << e;
  j = os.str();
}

// Reads a value from a JSON string with the text reader; a text that names
// no value leaves it unchanged. A JSON value that is not a string raises the
// JSON library's type error.
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void from_json(nlohmann::json const& j, E& e) {
  std::istringstream is(j.get<std::string>());
  is >> e;
}

// Defines the name table and the title of an enumeration E (in one source
// file of the library that owns E): `ZUL_ENUM_TABLE(Family, "Family", "Slow",
// "Fast", ...)`. Both are function-local statics, built once on the first call.
#define ZUL_ENUM_TABLE(E, TITLE, ...)                                    \
  template <>                                                            \
  std::vector<std::string> const& EnumIO<E>::enum_names() {              \
    static std::vector<std::string> const names{__VA_ARGS__};            \
    return names;                                                        \
  }                                                                      \
  template <>                                                            \
  std::string const& EnumIO<E>::description() {                          \
    static std::string const title{TITLE};                               \
    return title;                                                        \
  }

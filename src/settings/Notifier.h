#pragma once
// Named settings.
//
// A Notifier<T> gives one value, or a fixed-length run of values, of type T a
// name, publishes their changes to its subscribers, and writes and reads the
// settings line: the setting's name, ":", then either a blank and the single
// value, or a blank, the number of values and, for each value, a blank and
// the value, then a newline. Every change is echoed to the journal in that
// form, and an input file or a replayed output file sets the setting again
// from it through the command of the same name.
//
// The notifier does not own its values: it views values that live elsewhere
// (in a Primal<T>, in a record watched by a Monitor<T>, in a result or in the
// conservation law), which must outlive it. Changing a value publishes
// nothing by itself; whoever changes it calls notify() afterwards. A copy of
// a notifier views the same values and has the same subscribers.
//
// The constructors depend on the kind of T:
// - floating point (double): bounds are the smallest positive normal and the
//   largest finite double;
// - integral (unsigned int, unsigned long, bool): bounds are given;
// - enumeration: named by a prefix followed directly by the enumeration's
//   title, bounds 0 and 0;
// - any other type (text, bit sets, vectors): bounds are default values.
// The single-value forms name their one element after the setting, except
// for the other types, whose single-value form has no element names.
//
// Reading follows the stream readers of the value types: a line with fewer
// values than the setting replaces the first ones, a count above the size
// reads only size values, and a value that does not parse is left as its
// reader leaves it (numbers become 0) and stops the line. Such a value is
// reported on standard error with one "WARNING: " line naming the setting and
// the text. Unsigned counts are the one kind whose bounds are enforced: a line
// with a value outside [lower_, upper_] is refused as a whole (a "WARNING: "
// line, nothing changes, the stream fails and replay() publishes nothing).
// The bounds are the ones given: a setting that must not go below a floor
// (the grid resolutions, which need MIN_GRID_POINTS() points per axis) is
// built with it as its lower bound.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <istream>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "helia/Publisher.h"
#include "settings/Defaults.h"
#include "settings/EnumIO.h"
#include "settings/SettingValueTypes.h"

template <class T>
concept FloatingPointValue = std::is_floating_point_v<T>;
template <class T>
concept IntegralValue = std::is_integral_v<T>;
template <class T>
concept EnumerationValue = std::is_enum_v<T>;
template <class T>
concept OtherValue = !FloatingPointValue<T> && !IntegralValue<T> && !EnumerationValue<T>;
// The unsigned counts, whose bounds are enforced when a line is read.
template <class T>
concept CountValue = IntegralValue<T> && !std::is_same_v<T, bool>;

// What the notifiers of every value type share: their warnings.
class NotifierSupport {
public:
  // "WARNING: " line for a value (or count) of a settings line that does not
  // parse; `text` is the word found where the value belongs.
  static void reportUnreadable(std::string const& name, std::string const& what,
                               std::string const& text);
  // "WARNING: " line for a value outside the bounds; the line is refused.
  static void reportRefused(std::string const& name, std::size_t index, unsigned long long value,
                            unsigned long long lower, unsigned long long upper);
  // The word that starts at `start` (empty when the stream cannot seek),
  // leaving the stream's state and position as they were.
  static std::string wordAt(std::istream& is, std::streampos start);
};

template <class T>
class Notifier : public Insertable, public Extractable, public Publisher {
public:
  // Floating point.
  Notifier(std::string name, std::span<T> values, std::vector<std::string> elementNames)
    requires FloatingPointValue<T>
      : name_(std::move(name)), elementNames_(std::move(elementNames)), values_(values),
        size_(values.size()), lower_(std::numeric_limits<T>::min()),
        upper_(std::numeric_limits<T>::max()) {}
  Notifier(std::string name, T& value)
    requires FloatingPointValue<T>
      : Notifier(name, std::span<T>(&value, 1), std::vector<std::string>{name}) {}

  // Integral.
  Notifier(std::string name, std::span<T> values, std::vector<std::string> elementNames, T lower,
           T upper)
    requires IntegralValue<T>
      : name_(std::move(name)), elementNames_(std::move(elementNames)), values_(values),
        size_(values.size()), lower_(lower), upper_(upper) {}
  Notifier(std::string name, T& value, T lower, T upper)
    requires IntegralValue<T>
      : Notifier(name, std::span<T>(&value, 1), std::vector<std::string>{name}, lower, upper) {}

  // Enumeration: named by the prefix followed directly by the title.
  Notifier(std::span<T> values, std::vector<std::string> elementNames, std::string prefix)
    requires EnumerationValue<T>
      : name_(std::move(prefix) + EnumIO<T>::description()),
        elementNames_(std::move(elementNames)), values_(values), size_(values.size()),
        lower_(static_cast<T>(0)), upper_(static_cast<T>(0)) {}
  Notifier(T& value, std::string prefix)
    requires EnumerationValue<T>
      : Notifier(std::span<T>(&value, 1),
                 std::vector<std::string>{prefix + EnumIO<T>::description()}, prefix) {}

  // Any other type.
  Notifier(std::string name, std::span<T> values, std::vector<std::string> elementNames)
    requires OtherValue<T>
      : name_(std::move(name)), elementNames_(std::move(elementNames)), values_(values),
        size_(values.size()), lower_(), upper_() {}
  Notifier(std::string name, T& value)
    requires OtherValue<T>
      : Notifier(std::move(name), std::span<T>(&value, 1), std::vector<std::string>{}) {}

  ~Notifier() override = default;

  // The settings line, newline included, in the stream's own format.
  void insert(std::ostream& os) const override;
  std::string const& search_string() const override { return name_; }
  // Reads the values part of a settings line (the text after the colon).
  // Publishes nothing.
  void extract(std::istream& is) override { read(is); }
  std::string publisherId() const override { return "Notifier of " + name_; }

  // As extract; false when the line was refused (its values out of bounds),
  // in which case nothing changed.
  bool read(std::istream& is);
  // What the settings command of this setting does: reads the values part of
  // a settings line and publishes the setting, unless the line was refused.
  // Returns whether it published.
  bool replay(std::istream& is);

  std::string name_;
  std::vector<std::string> elementNames_;
  std::span<T> values_;
  std::size_t size_;
  T lower_;
  T upper_;

private:
  void readValues(std::istream& is, std::span<T> target, std::size_t count) const;
};

template <class T>
void Notifier<T>::insert(std::ostream& os) const {
  os << name_ << ':';
  if (size_ == 1) {
    os << ' ' << values_[0];
  } else {
    os << ' ' << size_;
    for (std::size_t i = 0; i < size_; ++i) os << ' ' << values_[i];
  }
  os << '\n';
}

template <class T>
void Notifier<T>::readValues(std::istream& is, std::span<T> target, std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i) {
    // Once the stream has failed no value is read any more.
    if (is.fail()) return;
    is >> std::ws;
    bool const present = !is.fail() && !is.eof();
    std::streampos const start = present ? is.tellg() : std::streampos(-1);
    is >> target[i];
    if (is.fail()) {
      // An exhausted line is no error: the values not given keep theirs.
      if (present) NotifierSupport::reportUnreadable(name_, "value", NotifierSupport::wordAt(is, start));
      return;
    }
  }
}

template <class T>
bool Notifier<T>::read(std::istream& is) {
  std::size_t count = 1;
  if (size_ > 1) {
    is >> std::ws;
    bool const present = !is.fail() && !is.eof();
    std::streampos const start = present ? is.tellg() : std::streampos(-1);
    is >> count;  // a count that does not parse becomes 0
    if (!is.fail() && is.peek() != std::char_traits<char>::eof() && !std::isspace(is.peek())) {
      // A count that is not a whole number ("0.02 0.02", the values given
      // without their count) would be read in part and the rest ignored
      // silently: it is unreadable, and nothing is read.
      count = 0;
      is.setstate(std::ios::failbit);
    }
    if (is.fail() && present)
      NotifierSupport::reportUnreadable(name_, "count", NotifierSupport::wordAt(is, start));
    is.ignore(1);  // the character after the count, normally a blank
  }
  count = std::min(count, size_);
  if constexpr (CountValue<T>) {
    // Read into a copy, so that a refused line changes nothing.
    std::vector<T> given(values_.begin(), values_.end());
    readValues(is, std::span<T>(given), count);
    for (std::size_t i = 0; i < count; ++i) {
      if (given[i] != values_[i] && (given[i] < lower_ || given[i] > upper_)) {
        NotifierSupport::reportRefused(name_, i, given[i], lower_, upper_);
        is.setstate(std::ios::failbit);
        return false;
      }
    }
    std::copy(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(count), values_.begin());
  } else {
    readValues(is, values_, count);
  }
  return true;
}

template <class T>
bool Notifier<T>::replay(std::istream& is) {
  if (!read(is)) return false;
  notify();
  return true;
}

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_NOTIFIER_EXTERN(T) extern template class Notifier<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_EXTERN)
#undef ZUL_NOTIFIER_EXTERN
#endif

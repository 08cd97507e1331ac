#pragma once
// A setting that owns its value: the value, its named Notifier over exactly
// that value, and the three standard subscribers, subscribed in this order:
// the journal writer, the JSON mirror and the info-line echo. From the moment
// it exists every published change is journalled, mirrored and shown;
// building it publishes nothing.
//
// Its notifier and subscribers refer to its own members, so a Primal is built
// in place and is never copied or moved.

#include <span>
#include <string>
#include <vector>

#include "settings/InfoMessageNotifier.h"
#include "settings/Notifier.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierJSON.h"

template <class T>
class Primal {
public:
  // Floating point.
  Primal(std::string name, T const& value)
    requires FloatingPointValue<T>
      : value_(value), notifier_(std::move(name), value_), inserter_(notifier_), json_(notifier_),
        info_(notifier_) {}
  // Integral, with the bounds of the value.
  Primal(std::string name, T const& value, T lower, T upper)
    requires IntegralValue<T>
      : value_(value), notifier_(std::move(name), value_, lower, upper), inserter_(notifier_),
        json_(notifier_), info_(notifier_) {}
  // Enumeration: named by the prefix followed by the enumeration's title.
  Primal(T const& value, std::string prefix)
    requires EnumerationValue<T>
      : value_(value), notifier_(value_, std::move(prefix)), inserter_(notifier_),
        json_(notifier_), info_(notifier_) {}
  // Any other type, with the names of its elements (the flags of a bit set).
  Primal(std::string name, T const& value, std::vector<std::string> const& elementNames)
    requires OtherValue<T>
      : value_(value), notifier_(std::move(name), std::span<T>(&value_, 1), elementNames),
        inserter_(notifier_), json_(notifier_), info_(notifier_) {}

  Primal(Primal const&) = delete;
  Primal& operator=(Primal const&) = delete;

  operator Notifier<T>&() { return notifier_; }
  operator Notifier<T> const&() const { return notifier_; }
  // The owned value; writing through it publishes nothing.
  operator T&() { return value_; }
  operator T const&() const { return value_; }

  T value_;
  Notifier<T> notifier_;
  NotifierInserter<T> inserter_;
  NotifierJSON<T> json_;
  InfoMessageNotifier<T> info_;
};

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_PRIMAL_EXTERN(T) extern template class Primal<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_PRIMAL_EXTERN)
#undef ZUL_PRIMAL_EXTERN
#endif

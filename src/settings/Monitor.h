#pragma once
// A setting over a value, or a run of values, owned elsewhere (a field of a
// computation's configuration, a piece of state of another part): its named
// Notifier and the three standard subscribers, subscribed in the order
// journal writer, JSON mirror, info-line echo. The owner keeps the values
// alive and in place for the whole life of the Monitor. A change the owner
// makes without publishing is invisible to it.
//
// Its subscribers refer to its own notifier, so a Monitor is built in place
// and is never copied or moved.

#include <span>
#include <string>
#include <vector>

#include "settings/InfoMessageNotifier.h"
#include "settings/Notifier.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierJSON.h"

template <class T>
class Monitor {
public:
  // Floating point: one value, or a span of values with their names.
  Monitor(std::string const& name, T& value)
    requires FloatingPointValue<T>
      : notifier_(name, value), inserter_(notifier_), json_(notifier_), info_(notifier_) {}
  Monitor(std::string name, std::span<T> values, std::vector<std::string> elementNames)
    requires FloatingPointValue<T>
      : notifier_(std::move(name), values, std::move(elementNames)), inserter_(notifier_),
        json_(notifier_), info_(notifier_) {}

  // Integral: one value, or a span of values with their names; with bounds.
  Monitor(std::string const& name, T& value, T lower, T upper)
    requires IntegralValue<T>
      : notifier_(name, value, lower, upper), inserter_(notifier_), json_(notifier_),
        info_(notifier_) {}
  Monitor(std::string name, std::span<T> values, std::vector<std::string> elementNames, T lower,
          T upper)
    requires IntegralValue<T>
      : notifier_(std::move(name), values, std::move(elementNames), lower, upper),
        inserter_(notifier_), json_(notifier_), info_(notifier_) {}

  // Enumeration: named by the prefix followed by the enumeration's title.
  Monitor(T& value, std::string const& prefix)
    requires EnumerationValue<T>
      : notifier_(value, prefix), inserter_(notifier_), json_(notifier_), info_(notifier_) {}

  Monitor(Monitor const&) = delete;
  Monitor& operator=(Monitor const&) = delete;

  operator Notifier<T>&() { return notifier_; }
  operator Notifier<T> const&() const { return notifier_; }

  Notifier<T> notifier_;
  NotifierInserter<T> inserter_;
  NotifierJSON<T> json_;
  InfoMessageNotifier<T> info_;
};

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_MONITOR_EXTERN(T) extern template class Monitor<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_MONITOR_EXTERN)
#undef ZUL_MONITOR_EXTERN
#endif

#pragma once
// The JSON mirror of settings.
//
// The JSON form of a setting is the JSON of its one value when it has exactly
// one, and otherwise the array [count, [values...]] ([0, []] for a setting of
// no values). Values take their own JSON forms: numbers, booleans, texts,
// enumeration names (the toolkit's enumerations as numbers), bit sets as
// their "0"/"1" strings.
//
// NotifierJSON<T> hands (name, JSON form) to the process-wide hook
// NotifierJSONHandler at every publication of its setting. It consults no
// pause: the mirror follows the changes made while the journal is paused.

#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/NotifierJSONHandler.h"
#include "helia/StringUtilities.h"
#include "helia/Subscriber.h"
#include "settings/Notifier.h"
#include "settings/SettingsChannels.h"

template <class T>
void to_json(nlohmann::json& j, Notifier<T> const& n) {
  if (Debug::debugging(SettingsChannels::json)) std::cerr << "to_json:\nv = '" << n << "'\n";
  if (n.size_ == 1) {
    j = n.values_[0];
  } else {
    nlohmann::json values = nlohmann::json::array();
    for (std::size_t i = 0; i < n.size_; ++i) values.push_back(n.values_[i]);
    j.push_back(n.size_);
    j.push_back(std::move(values));
  }
  if (Debug::debugging(SettingsChannels::json))
    std::cerr << "j = '"
              << truncate(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                          Debug::args(SettingsChannels::json))
              << "'\n";
}

template <class T>
class NotifierJSON : public Subscriber {
public:
  explicit NotifierJSON(Notifier<T>& notifier) : notifier_(notifier) { subscribe(notifier_); }
  ~NotifierJSON() override = default;

  std::string subscriberId() const override { return notifier_.name_; }

  void receive(Publisher&) override {
    nlohmann::json j;
    to_json(j, notifier_);
    NotifierJSONHandler::handle(std::string(notifier_.name_), j);
  }

  Notifier<T>& notifier_;
};

#define ZUL_NOTIFIER_JSON_EXTERN(T) extern template class NotifierJSON<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_JSON_EXTERN)
#undef ZUL_NOTIFIER_JSON_EXTERN

#pragma once
// The journal writer: writes a setting's settings line on standard output at
// every publication of the setting, unless the journal is paused
// (NotifierInserterControl). It compares nothing: a setting published twice
// with the same value gives two equal lines. With the debug channel
// "Notifier" on, each line is traced on standard error with the publisher
// that caused it.

#include <iostream>
#include <string>

#include "helia/Debug.h"
#include "helia/Subscriber.h"
#include "settings/Notifier.h"
#include "settings/NotifierInserterControl.h"
#include "settings/SettingsChannels.h"

template <class T>
class NotifierInserter : public Subscriber {
public:
  explicit NotifierInserter(Notifier<T>& notifier) : notifier_(notifier) { subscribe(notifier_); }
  ~NotifierInserter() override = default;

  std::string subscriberId() const override { return "Inserter of " + notifier_.name_; }

  void receive(Publisher& publisher) override {
    if (!NotifierInserterControl::isActive()) return;
    if (Debug::debugging(SettingsChannels::notifier))
      std::cerr << "NotifierInserter::receive(): " << notifier_.name_ << " called by "
                << publisher.publisherId() << '\n';
    notifier_.insert(std::cout);
  }

  Notifier<T>& notifier_;
};

#define ZUL_NOTIFIER_INSERTER_EXTERN(T) extern template class NotifierInserter<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_INSERTER_EXTERN)
#undef ZUL_NOTIFIER_INSERTER_EXTERN

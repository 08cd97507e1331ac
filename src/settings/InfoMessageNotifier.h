#pragma once
// The info-line echo of a setting: shows the setting's settings line on the
// info line at every publication, also while the journal is paused.

#include <sstream>
#include <string>

#include "helia/Subscriber.h"
#include "settings/InfoMessage.h"
#include "settings/Notifier.h"

template <class T>
class InfoMessageNotifier : public Subscriber {
public:
  explicit InfoMessageNotifier(Notifier<T>& notifier) : notifier_(notifier) {
    subscribe(notifier_);
  }
  ~InfoMessageNotifier() override = default;

  std::string subscriberId() const override { return notifier_.name_; }

  void receive(Publisher&) override {
    std::ostringstream os;
    notifier_.insert(os);
    InfoMessage::display_message(os.str());
  }

  Notifier<T>& notifier_;
};

#define ZUL_INFO_MESSAGE_NOTIFIER_EXTERN(T) extern template class InfoMessageNotifier<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_INFO_MESSAGE_NOTIFIER_EXTERN)
#undef ZUL_INFO_MESSAGE_NOTIFIER_EXTERN

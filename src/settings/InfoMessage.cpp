#include "settings/InfoMessage.h"

#include <memory>

namespace {

// The text is made before the setting that views it, so that at process exit
// the setting goes first.
std::string& infoText() {
  static auto const text = std::make_unique<std::string>();
  return *text;
}

}  // namespace

Notifier<std::string>& InfoMessage::infoNotifier() {
  static auto const notifier = std::make_unique<Notifier<std::string>>("Info", infoText());
  return *notifier;
}

void InfoMessage::display_message(std::string text) {
  Notifier<std::string>& info = infoNotifier();
  info.values_[0] = std::move(text);
  info.notify();
}

#pragma once
// The info line: one process-wide text setting named "Info", shown by the
// GUI's info displays. Messages and the settings lines of changed settings
// replace its text; only the last one is kept. It has no journal writer and
// no JSON mirror, so messages reach neither the journal nor the JSON hook.
//
// The text and the setting are made on first use and exist once in the
// process (defined in libZUL, shared by the model plug-in).

#include <string>

#include "settings/Notifier.h"

class InfoMessage {
public:
  InfoMessage() = delete;

  // The "Info" setting; makes it (over an empty text) on the first call.
  static Notifier<std::string>& infoNotifier();
  // Shows the text on the info line and publishes the change.
  static void display_message(std::string text);
};

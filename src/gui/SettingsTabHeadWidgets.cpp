/*
 * Builds the row shared by the settings pages; only the help topic varies, while the info line
 * listens to the one notifier from InfoMessage, whichever page it is on.
 */
#include "gui/SettingsTabHeadWidgets.h"

#include "kestra/GUI.h"
#include "settings/InfoMessage.h"

SettingsTabHeadWidgets::SettingsTabHeadWidgets(plenar::WidgetGroup& group, std::string const& helpTopic)
    : quit(group, "Quit", true, alwaysQuiet(), false), help(group, helpTopic),
      info(group, InfoMessage::infoNotifier(), 8 * plenar::GUI::default_max_n_chars, 3),
      read(group, "Read", false, alwaysQuiet(), true) {}

#pragma once
// The head row of every page of the settings tab window: the command button
// "Quit", the page's help button, the info line and the command button
// "Read".
#include <string>

#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/NotifierWidget.h"

struct SettingsTabHeadWidgets {
  SettingsTabHeadWidgets(plenar::WidgetGroup& group, std::string const& helpTopic);

  CommandButtonWidget quit;
  HelpButtonWidget help;
  plenar::NotifierTextDisplay info;
  CommandButtonWidget read;
};

#pragma once
// The page "Command Mods" of the settings tab window: the head row of the
// settings pages, then the command-modifier widgets.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandModifiersWidgets.h"
#include "gui/SettingsTabHeadWidgets.h"

class CommandModifiersTab : public plenar::Tab {
public:
  CommandModifiersTab(plenar::Tabs& tabs, Notifier<bool>& saveCurtain, Notifier<bool>& listenerAutomaticSaving,
                      Notifier<OutputStyle>& outputStyle, Notifier<unsigned long>& pointFrequency);

  SettingsTabHeadWidgets head;
  CommandModifiersWidgets widgets;
};

#pragma once
// The page "Ext. WorkAreas" of the settings tab window: the head row of the
// settings pages, then the extension work area.
#include "gui/ExtensionWorkAreaWidgets.h"

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/SettingsTabHeadWidgets.h"

class ExtensionWorkAreasTab : public plenar::Tab {
public:
  ExtensionWorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolution,
                        Notifier<unsigned long>& parameterResolution);

  SettingsTabHeadWidgets head;
  ExtensionWorkAreaWidgets workArea;
};

#pragma once
// The page "WorkAreas" of the settings tab window: the head row of the
// settings pages, then the work area.
#include "gui/WorkAreaWidgets.h"

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/SettingsTabHeadWidgets.h"

class WorkAreasTab : public plenar::Tab {
public:
  WorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolution,
               Notifier<unsigned long>& parameterResolution);

  SettingsTabHeadWidgets head;
  WorkAreaWidgets workArea;
};

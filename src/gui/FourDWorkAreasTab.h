#pragma once
// The page "4D WorkAreas" of the settings tab window: the head row of the
// settings pages, then the left and the right work area of the 4-D loci on
// rows of their own.
#include "gui/FourDWorkAreaWidgets.h"

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/SettingsTabHeadWidgets.h"

class FourDWorkAreasTab : public plenar::Tab {
public:
  FourDWorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& leftWorkArea, Notifier<unsigned long>& leftResolution,
                    WorkAreaNotifier<2>& rightWorkArea, Notifier<unsigned long>& rightResolution);

  SettingsTabHeadWidgets head;
  FourDWorkAreaWidgets left;
  FourDWorkAreaWidgets right;
};

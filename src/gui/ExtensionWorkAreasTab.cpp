/*
 * Fills the page of the extension work area, built from the same widgets as its separate panel.
 */
#include "gui/ExtensionWorkAreasTab.h"

// The Tab base is complete before head and workArea are built, so both can add themselves to it.
ExtensionWorkAreasTab::ExtensionWorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& workAreaSetting,
                                             Notifier<unsigned long>& resolution,
                                             Notifier<unsigned long>& parameterResolution)
    : plenar::Tab(tabs, "Ext. WorkAreas", plenar::WidgetGroup::Horizontal), head(*this, "17-WorkAreas_Help"),
      workArea(newline(), workAreaSetting, resolution, parameterResolution) {}

/*
 * Builds the settings page from the shared head row and, on a new row, the work-area widgets bound
 * to the caller's notifiers.
 */
#include "gui/WorkAreasTab.h"

WorkAreasTab::WorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& workAreaSetting,
                           Notifier<unsigned long>& resolution, Notifier<unsigned long>& parameterResolution)
    : plenar::Tab(tabs, "WorkAreas", plenar::WidgetGroup::Horizontal), head(*this, "17-WorkAreas_Help"),
      workArea(newline(), workAreaSetting, resolution, parameterResolution) {}

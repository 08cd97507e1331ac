/*
 * Fills one page with two copies of the same widget group, one for each side.
 */
#include "gui/FourDWorkAreasTab.h"

// Both sides have the same parameter types, so a swapped pair would compile and edit the wrong
// work area.
FourDWorkAreasTab::FourDWorkAreasTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& leftWorkArea,
                                     Notifier<unsigned long>& leftResolution, WorkAreaNotifier<2>& rightWorkArea,
                                     Notifier<unsigned long>& rightResolution)
    : plenar::Tab(tabs, "4D WorkAreas", plenar::WidgetGroup::Horizontal), head(*this, "17-WorkAreas_Help"),
      left(newline(), "Left", leftWorkArea, leftResolution), right(newline(), "Right", rightWorkArea, rightResolution) {}

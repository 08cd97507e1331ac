/*
 * Offers the constructions commands as a tab page, with the same labels and help flags as the
 * panel.
 */
#include "gui/ConstructionsTab.h"

ConstructionsTab::ConstructionsTab(plenar::Tabs& tabs)
    : plenar::Tab(tabs, "Construct", plenar::WidgetGroup::Horizontal), help(*this, "09-Constructions_Help"),
      heading(newline(), "", "Constructions Commands:"),
      construction(*this, "Construction", true, neverQuiet(), true),
      resetListener(*this, "Reset Listener", false, neverQuiet(), true) {}

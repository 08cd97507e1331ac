/*
 * Offers the same grid commands and entries as TransitionalGridPanel, arranged as a settings page.
 */
#include "gui/TransitionalGridTab.h"

// newline() starts a row and a plain *this continues it: the heading shares its row with the first
// command, the caption with the resolution and the second command.
TransitionalGridTab::TransitionalGridTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& grid,
                                         Notifier<unsigned long>& resolutionSetting)
    : plenar::Tab(tabs, "Trans. Grid", plenar::WidgetGroup::Horizontal), head(*this, "06-Transitional_Help"),
      heading(newline(), "", "Transitional Grid:"),
      transitionalGrid(*this, "Transitional Grid", false, neverQuiet(), true),
      corners(newline(), "Transitional Grid", grid),
      resolutionCaption(newline(), "", "Transitional Grid Resolution:"), resolution(*this, resolutionSetting),
      addTransitionalGrid(*this, "Add Transitional Grid", false, neverQuiet(), true) {}

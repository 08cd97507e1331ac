/*
 * Puts help first, then the commands from a new row, with true for the separate selections row.
 */
#include "gui/TableTab.h"

TableTab::TableTab(plenar::Tabs& tabs)
    : plenar::Tab(tabs, "Table", plenar::WidgetGroup::Horizontal), help(*this, "08-Table_Help"),
      commands(newline(), true) {}

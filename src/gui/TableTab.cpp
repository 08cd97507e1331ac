#include "gui/TableTab.h"

TableTab::TableTab(plenar::Tabs& tabs)
    : plenar::Tab(tabs, "Table", plenar::WidgetGroup::Horizontal), help(*this, "08-Table_Help"),
      heading(newline(), "", "Table Commands:"), displayTable(*this, "Display Table", false, neverQuiet(), true),
      eraseTable(*this, "Erase Table", false, neverQuiet(), true),
      replayTable(*this, "Replay Table", false, neverQuiet(), true),
      varyParametersInTable(*this, "Vary Parameters in Table", false, neverQuiet(), true),
      varyRefStateInTable(*this, "Vary RefState in Table", false, neverQuiet(), true),
      selectClosestInTable(newline(), "Select Closest in Table", false, neverQuiet(), true),
      selectFirstInTable(*this, "Select First in Table", false, neverQuiet(), true),
      selectNextInTable(*this, "Select Next in Table", false, neverQuiet(), true),
      selectPreviousInTable(*this, "Select Previous in Table", false, neverQuiet(), true),
      selectLastInTable(*this, "Select Last in Table", false, neverQuiet(), true),
      deselectTable(*this, "Deselect Table", false, neverQuiet(), true) {}

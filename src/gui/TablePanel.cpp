#include "gui/TablePanel.h"

#include "GUI.h"

TablePanel::TablePanel(std::string const& title, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "08-Table_Help"), heading(panel(), "", "Table Commands:"),
      displayTable(panel(), "Display Table", false, neverQuiet(), true),
      eraseTable(panel(), "Erase Table", false, neverQuiet(), true),
      replayTable(panel(), "Replay Table", false, neverQuiet(), true),
      varyParametersInTable(panel(), "Vary Parameters in Table", false, neverQuiet(), true),
      varyRefStateInTable(panel(), "Vary RefState in Table", false, neverQuiet(), true),
      selectClosestInTable(panel(), "Select Closest in Table", false, neverQuiet(), true),
      selectFirstInTable(panel(), "Select First in Table", false, neverQuiet(), true),
      selectNextInTable(panel(), "Select Next in Table", false, neverQuiet(), true),
      selectPreviousInTable(panel(), "Select Previous in Table", false, neverQuiet(), true),
      selectLastInTable(panel(), "Select Last in Table", false, neverQuiet(), true),
      deselectTable(panel(), "Deselect Table", false, neverQuiet(), true) {
  display_label(title);
  show();
}

/*
 * Passes false for the selections row, so the commands run on without a break, and shows the
 * window once they are built.
 */
#include "gui/TablePanel.h"

#include "kestra/GUI.h"

TablePanel::TablePanel(std::string const& title, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "08-Table_Help"), commands(panel(), false) {
  display_label(title);
  show();
}

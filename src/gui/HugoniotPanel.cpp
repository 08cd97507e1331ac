/*
 * Fills the panel with its widgets, then titles and shows it, so constructing the object is enough
 * to open it.
 */
#include "gui/HugoniotPanel.h"

#include "kestra/GUI.h"

HugoniotPanel::HugoniotPanel(std::string const& title, bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "04-Hugoniot_Loci_Help"), commands(panel()),
      settings(panel(), "Hugoniot Settings...", false, quiet, true) {
  display_label(title);
  show();
}

/*
 * Builds and shows the constructions window. With help disabled, Reset Listener still runs its
 * command in help mode, while Construction shows its help page instead.
 */
#include "gui/ConstructionsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

ConstructionsPanel::ConstructionsPanel(std::string const& title)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "09-Constructions_Help"), heading(panel(), "", "Constructions Commands:"),
      construction(panel(), "Construction", true, neverQuiet(), true),
      resetListener(panel(), "Reset Listener", false, neverQuiet(), true) {
  display_label(title);
  show();
}

/*
 * Builds a window from the help button, the orbit commands and two panel buttons, and shows it
 * from within the constructor.
 */
#include "gui/OrbitsPanel.h"

#include "kestra/GUI.h"

OrbitsPanel::OrbitsPanel(std::string const& title, bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "05-Orbits_Help"), commands(panel()), settings(panel(), "Orbits Settings...", false, quiet, true),
      profileOrbitConfig(panel(), "Profile Orbit Config...", false, quiet, true) {
  display_label(title);
  show();
}

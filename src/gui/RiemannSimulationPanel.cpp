/*
 * Stacks help, the simulation commands and the button for the settings panel in one window; only
 * that last button gets the caller's quiet flag, while the commands use neverQuiet().
 */
#include "gui/RiemannSimulationPanel.h"

#include "kestra/GUI.h"

RiemannSimulationPanel::RiemannSimulationPanel(std::string const& title, bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "12-Riemann_Simulation_Help"), commands(panel()),
      settings(panel(), "Riemann Simulation Config...", false, quiet, true) {
  display_label(title);
  show();
}

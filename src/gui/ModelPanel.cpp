/*
 * Fills the model panel with a help button and three settings buttons, and shows it once they are
 * built.
 */
#include "gui/ModelPanel.h"

#include "kestra/GUI.h"

// A modelName "Foo" with title "Model" gives the help topic "02-Foo_Model_Help".
ModelPanel::ModelPanel(std::string const& title, std::string const& modelName, bool const& quiet,
                       plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "02-" + modelName + "_" + title + "_Help"),
      consLawSettings(panel(), "ConsLaw Settings...", false, quiet, true),
      viscositySettings(panel(), "Viscosity Params Settings...", false, quiet, true),
      tolerancesSettings(panel(), "Tolerances Settings...", false, quiet, true) {
  display_label(title);
  show();
}

/*
 * Stacks help, the curve commands and two settings buttons in a window that shows itself on
 * construction.
 */
#include "gui/FundamentalCurvesPanel.h"

#include "kestra/GUI.h"

// Both panel buttons refer to the caller's flag, which must therefore outlive this window.
FundamentalCurvesPanel::FundamentalCurvesPanel(std::string const& title, bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "03-Fundamental_Curves_Help"), commands(panel()),
      settings(panel(), "Fundamental Curves Settings...", false, quiet, true),
      rarefactionOrbitConfig(panel(), "Rarefaction Orbit Config...", false, quiet, true) {
  display_label(title);
  show();
}

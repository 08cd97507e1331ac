/*
 * Builds a window with help and a column of buttons for the settings panels, then titles and shows
 * it.
 */
#include "gui/WorkAreasPanel.h"

#include "kestra/GUI.h"

// The title also forms the help key: "WorkAreas" gives "17-WorkAreas_Help", the key WorkAreasTab
// uses. Changing the title changes the key looked up.
WorkAreasPanel::WorkAreasPanel(std::string const& title, bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "17-" + title + "_Help"), domainSettings(panel(), "Domain Settings...", false, quiet, true),
      viewSettings(panel(), "View Settings...", false, quiet, true),
      workAreaSettings(panel(), "WorkArea Settings...", false, quiet, true),
      extensionWorkAreaSettings(panel(), "Extension WorkArea Settings...", false, quiet, true),
      leftWorkAreaSettings(panel(), "Left 4D WorkArea Settings...", false, quiet, true),
      rightWorkAreaSettings(panel(), "Right 4D WorkArea Settings...", false, quiet, true) {
  display_label(title);
  show();
}

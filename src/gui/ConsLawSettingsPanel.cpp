/*
 * Wraps the conservation-law widgets in a window of their own. The title serves twice, as the
 * heading inside the panel and as the window's label.
 */
#include "gui/ConsLawSettingsPanel.h"

#include "kestra/GUI.h"

ConsLawSettingsPanel::ConsLawSettingsPanel(std::string const& title, Notifier<double>& fluxParams,
                                           ModelConsLawWidgetsCreator const& creator, bool const& quiet,
                                           plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), title, fluxParams, creator, quiet) {
  display_label(title);
  show();
}

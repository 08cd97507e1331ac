/*
 * Wraps the Hugoniot settings widgets in a panel of their own, which is shown as soon as it is
 * constructed.
 */
#include "gui/HugoniotSettingsPanel.h"

#include "kestra/GUI.h"

HugoniotSettingsPanel::HugoniotSettingsPanel(std::string const& title, Notifier<ContourAlgorithm>& contourAlgorithm,
                                             Notifier<Sense>& sense, Notifier<Projection>& projection,
                                             Notifier<SwapStates>& swapStates,
                                             Notifier<SpeedDisplayChoices>& speedDisplayChoices,
                                             Notifier<CurveAttributes>& attributes, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), contourAlgorithm, sense, projection, swapStates, speedDisplayChoices, attributes) {
  // The base constructor used here takes only the parent and the two sizes, so the title has to be
  // set separately.
  display_label(title);
  show();
}

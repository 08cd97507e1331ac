/*
 * Opens the general settings in a window of their own, with a help button first. The work is left
 * to SettingsWidgets, which the settings tab uses as well; the panel differs in its window and in
 * the choice of label layout.
 */
#include "gui/SettingsPanel.h"

#include "kestra/GUI.h"

// SameRow keeps the axes-label size and count beside the check buttons. The notifiers are
// forwarded in the order received, which must match the constructor of SettingsWidgets.
SettingsPanel::SettingsPanel(std::string const& title, Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlot,
                             Notifier<UpperLeftAreaPlot>& upperLeftAreaPlot, Notifier<RightAreaPlot>& rightAreaPlot,
                             Notifier<CalcMode>& calcMode, Notifier<ParallelMode>& parallelMode,
                             Notifier<CommandButtonState>& commandButtonState, Notifier<bool>& ignoreInputPanels,
                             Notifier<bool>& omitOutputPanels, Notifier<AxesLabelsToggles>& axesLabelsToggleGroup,
                             Notifier<double>& axesLabelsSize, Notifier<unsigned long>& numberOfAxesLabels,
                             Notifier<plenar::Graphics::LineWidth>& lineWidth, Notifier<double>& stippleFactor,
                             plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "15-Settings_Help"),
      widgets(panel(), SettingsWidgets::LabelNumbers::SameRow, lowerLeftAreaPlot, upperLeftAreaPlot, rightAreaPlot,
              calcMode, parallelMode, commandButtonState, ignoreInputPanels, omitOutputPanels, axesLabelsToggleGroup,
              axesLabelsSize, numberOfAxesLabels, lineWidth, stippleFactor) {
  // The window is shown last, when its title and all its controls exist.
  display_label(title);
  show();
}

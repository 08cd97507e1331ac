/*
 * Fills a tab page with the head row and, from a new row on, the shared general settings. It gives
 * SettingsWidgets the same notifiers in the same order as the panel does.
 */
#include "gui/SettingsTab.h"

// OwnRow moves the axes-label size and count to a row below the check buttons, so the page has one
// row more than the same settings in the panel. The newline() before widgets keeps the windows
// heading off the head row.
SettingsTab::SettingsTab(plenar::Tabs& tabs, Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlot,
                         Notifier<UpperLeftAreaPlot>& upperLeftAreaPlot, Notifier<RightAreaPlot>& rightAreaPlot,
                         Notifier<CalcMode>& calcMode, Notifier<ParallelMode>& parallelMode,
                         Notifier<CommandButtonState>& commandButtonState, Notifier<bool>& ignoreInputPanels,
                         Notifier<bool>& omitOutputPanels, Notifier<AxesLabelsToggles>& axesLabelsToggleGroup,
                         Notifier<double>& axesLabelsSize, Notifier<unsigned long>& numberOfAxesLabels,
                         Notifier<plenar::Graphics::LineWidth>& lineWidth, Notifier<double>& stippleFactor)
    : plenar::Tab(tabs, "Settings", plenar::WidgetGroup::Horizontal), head(*this, "15-Settings_Help"),
      widgets(newline(), SettingsWidgets::LabelNumbers::OwnRow, lowerLeftAreaPlot, upperLeftAreaPlot, rightAreaPlot,
              calcMode, parallelMode, commandButtonState, ignoreInputPanels, omitOutputPanels, axesLabelsToggleGroup,
              axesLabelsSize, numberOfAxesLabels, lineWidth, stippleFactor) {}

/*
 * Ties the general settings to their controls and arranges them under five headings, each opening
 * a row, with the controls following by no_newline(). One switch, labelNumbers, adapts the layout
 * to the narrower or wider place where it is shown. Each control gets its notifier directly, so no
 * further code is needed here to carry edits to the settings.
 */
#include "gui/SettingsWidgets.h"

// Only the branch chosen for axesLabelsSize is evaluated, so a row is started there for OwnRow
// alone. With SameRow the four newline() calls at the later headings give five rows; with OwnRow
// the extra call makes six. numberOfAxesLabels always uses no_newline() and so follows the size
// entry in either layout.
SettingsWidgets::SettingsWidgets(
    plenar::WidgetGroup& group, LabelNumbers labelNumbers, Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlotSetting,
    Notifier<UpperLeftAreaPlot>& upperLeftAreaPlotSetting, Notifier<RightAreaPlot>& rightAreaPlotSetting,
    Notifier<CalcMode>& calcModeSetting, Notifier<ParallelMode>& parallelModeSetting,
    Notifier<CommandButtonState>& commandButtonStateSetting, Notifier<bool>& ignoreInputPanelsSetting,
    Notifier<bool>& omitOutputPanelsSetting, Notifier<AxesLabelsToggles>& axesLabelsToggleGroupSetting,
    Notifier<double>& axesLabelsSizeSetting, Notifier<unsigned long>& numberOfAxesLabelsSetting,
    Notifier<plenar::Graphics::LineWidth>& lineWidthSetting, Notifier<double>& stippleFactorSetting)
    : windowsHeading(group, "", "Windows:"),
      lowerLeftAreaPlot(group.no_newline(), lowerLeftAreaPlotSetting),
      upperLeftAreaPlot(group.no_newline(), upperLeftAreaPlotSetting),
      rightAreaPlot(group.no_newline(), rightAreaPlotSetting),
      axesLabelsHeading(group.newline(), "", "Axes labels:"),
      axesLabelsToggleGroup(group.no_newline(), axesLabelsToggleGroupSetting),
      axesLabelsSize(labelNumbers == LabelNumbers::OwnRow ? group.newline() : group.no_newline(),
                     axesLabelsSizeSetting),
      numberOfAxesLabels(group.no_newline(), numberOfAxesLabelsSetting),
      computationHeading(group.newline(), "", "Computation:"),
      calcMode(group.no_newline(), calcModeSetting),
      parallelMode(group.no_newline(), parallelModeSetting),
      inputOutputHeading(group.newline(), "", "Input/Output:"),
      commandButtonState(group.no_newline(), commandButtonStateSetting),
      ignoreInputPanels(group.no_newline(), ignoreInputPanelsSetting),
      omitOutputPanels(group.no_newline(), omitOutputPanelsSetting),
      graphicsHeading(group.newline(), "", "Graphics:"),
      lineWidth(group.no_newline(), lineWidthSetting),
      stippleFactor(group.no_newline(), stippleFactorSetting) {}

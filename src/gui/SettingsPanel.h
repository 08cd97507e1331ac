/*
 * Wraps the shared settings controls in a window. It holds no values itself: the notifiers given
 * to the constructor go on to the controls, so the panel and the tab act on the same settings when
 * given the same notifiers.
 */
#pragma once
// The panel "Settings": its help button and the general settings of a run.
// Made by the panel line "Settings...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/HelpButtonWidget.h"
#include "gui/SettingsWidgets.h"

// The base is constructed before the members, which is what lets them place themselves in its
// panel().
class SettingsPanel : public plenar::WaterfallPanelWin {
public:
  // All settings are non-const references because the controls write the user's edits back into
  // them.
  SettingsPanel(std::string const& title, Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlot,
                Notifier<UpperLeftAreaPlot>& upperLeftAreaPlot, Notifier<RightAreaPlot>& rightAreaPlot,
                Notifier<CalcMode>& calcMode, Notifier<ParallelMode>& parallelMode,
                Notifier<CommandButtonState>& commandButtonState, Notifier<bool>& ignoreInputPanels,
                Notifier<bool>& omitOutputPanels, Notifier<AxesLabelsToggles>& axesLabelsToggleGroup,
                Notifier<double>& axesLabelsSize, Notifier<unsigned long>& numberOfAxesLabels,
                Notifier<plenar::Graphics::LineWidth>& lineWidth, Notifier<double>& stippleFactor,
                plenar::Frame& parent = plenar::Frame::root());

  // Declared before widgets, and so placed ahead of them.
  HelpButtonWidget help;
  SettingsWidgets widgets;
};

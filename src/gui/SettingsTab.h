#pragma once
// The page "Settings" of the settings tab window: the head row of the
// settings pages, then the general settings of a run, the axes-label size
// and count on a row of their own.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/SettingsTabHeadWidgets.h"
#include "gui/SettingsWidgets.h"

class SettingsTab : public plenar::Tab {
public:
  SettingsTab(plenar::Tabs& tabs, Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlot,
              Notifier<UpperLeftAreaPlot>& upperLeftAreaPlot, Notifier<RightAreaPlot>& rightAreaPlot,
              Notifier<CalcMode>& calcMode, Notifier<ParallelMode>& parallelMode,
              Notifier<CommandButtonState>& commandButtonState, Notifier<bool>& ignoreInputPanels,
              Notifier<bool>& omitOutputPanels, Notifier<AxesLabelsToggles>& axesLabelsToggleGroup,
              Notifier<double>& axesLabelsSize, Notifier<unsigned long>& numberOfAxesLabels,
              Notifier<plenar::Graphics::LineWidth>& lineWidth, Notifier<double>& stippleFactor);

  SettingsTabHeadWidgets head;
  SettingsWidgets widgets;
};

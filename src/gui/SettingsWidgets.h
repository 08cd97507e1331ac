#pragma once
// The general settings of a run as the settings panel and the settings tab
// show them: which plot each screen area shows, the axes labels, the
// calculation and parallel modes, the help mode of the command buttons, the
// two panel switches of input and output, the line width and the stipple
// factor. Each control follows its setting and writes the user's edits into
// it, so panel, tab and typed lines stay in step.
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "doral/Graphics.h"
#include "doral/GraphicsEnumIO.h"
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct SettingsWidgets {
  // Where the axes-label size and count go: beside the axes-label check
  // buttons (the panel) or on a row of their own (the tab).
  enum class LabelNumbers { SameRow, OwnRow };

  SettingsWidgets(plenar::WidgetGroup& group, LabelNumbers labelNumbers,
                  Notifier<LowerLeftAreaPlot>& lowerLeftAreaPlot, Notifier<UpperLeftAreaPlot>& upperLeftAreaPlot,
                  Notifier<RightAreaPlot>& rightAreaPlot, Notifier<CalcMode>& calcMode,
                  Notifier<ParallelMode>& parallelMode, Notifier<CommandButtonState>& commandButtonState,
                  Notifier<bool>& ignoreInputPanels, Notifier<bool>& omitOutputPanels,
                  Notifier<AxesLabelsToggles>& axesLabelsToggleGroup, Notifier<double>& axesLabelsSize,
                  Notifier<unsigned long>& numberOfAxesLabels, Notifier<plenar::Graphics::LineWidth>& lineWidth,
                  Notifier<double>& stippleFactor);

  plenar::MessageWidget windowsHeading;
  plenar::NotifierChoice<LowerLeftAreaPlot, 0> lowerLeftAreaPlot;
  plenar::NotifierChoice<UpperLeftAreaPlot, 0> upperLeftAreaPlot;
  plenar::NotifierChoice<RightAreaPlot, 0> rightAreaPlot;

  plenar::MessageWidget axesLabelsHeading;
  plenar::NotifierToggleGeneral<AxesLabelsToggles, BitsetConverter<AxesLabelsToggles>> axesLabelsToggleGroup;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> axesLabelsSize;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> numberOfAxesLabels;

  plenar::MessageWidget computationHeading;
  plenar::NotifierChoice<CalcMode, 0> calcMode;
  plenar::NotifierChoice<ParallelMode, 0> parallelMode;

  plenar::MessageWidget inputOutputHeading;
  plenar::NotifierChoice<CommandButtonState, 0> commandButtonState;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> ignoreInputPanels;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> omitOutputPanels;

  plenar::MessageWidget graphicsHeading;
  plenar::NotifierChoice<plenar::Graphics::LineWidth, 0> lineWidth;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> stippleFactor;
};

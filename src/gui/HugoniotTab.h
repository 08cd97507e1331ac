#pragma once
// The page "Hugoniot Loci" of the command tab window: help, the modifiers
// that apply to the loci, the commands and the settings on separate rows.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/HugoniotCommandWidgets.h"
#include "gui/HugoniotSettingsWidgets.h"

class HugoniotTab : public plenar::Tab {
public:
  HugoniotTab(plenar::Tabs& tabs, Notifier<ContourAlgorithm>& contourAlgorithm, Notifier<Sense>& sense,
              Notifier<Projection>& projection, Notifier<SpeedDisplayChoices>& speedDisplayChoices,
              Notifier<CurveAttributes>& attributes, Notifier<SwapStates>& swapStates);

  HelpButtonWidget help;
  CommandStateButton unclassified;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  HugoniotCommandWidgets commands;
  HugoniotSettingsWidgets settings;
};

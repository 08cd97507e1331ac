#pragma once
// The page "Fund. Curves" of the command tab window: help, the unclassified,
// closest-point and redraw modifiers, the curve commands and their settings
// on separate rows. It has none of the panel's panel buttons.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/FundamentalCurvesCommandWidgets.h"
#include "gui/FundamentalCurvesSettingsWidgets.h"
#include "gui/HelpButtonWidget.h"

class FundamentalCurvesTab : public plenar::Tab {
public:
  FundamentalCurvesTab(plenar::Tabs& tabs, Notifier<Family>& family, Notifier<Sense>& sense,
                       Notifier<SignsChoice>& signsChoice, Notifier<bool>& stepwiseVerifyConnection,
                       Notifier<unsigned long>& rarefactionFlowResolution,
                       Notifier<CurveAttributes>& rarefactionAttributes, Notifier<CurveAttributes>& shockAttributes,
                       Notifier<CurveAttributes>& compositeAttributes);

  HelpButtonWidget help;
  CommandStateButton unclassified;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  FundamentalCurvesCommandWidgets commands;
  FundamentalCurvesSettingsWidgets settings;
};

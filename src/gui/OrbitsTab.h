#pragma once
// The page "Orbits" of the command tab window: help, the unclassified,
// closest-point and redraw modifiers, the orbit commands and their settings
// on separate rows. It has none of the panel's panel buttons.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/OrbitsCommandWidgets.h"
#include "gui/OrbitsSettingsWidgets.h"

class OrbitsTab : public plenar::Tab {
public:
  OrbitsTab(plenar::Tabs& tabs, Notifier<EigenvectorsInfo>& eigenvectorsInfo, Notifier<IncrementMode>& incrementMode,
            Notifier<ConnCalcMode>& flowConnCalcMode, Notifier<CurveAttributes>& profileOrbitAttributes,
            Notifier<bool>& isPoincareSegmentEnabled, Notifier<unsigned long>& profileFlowResolution);

  HelpButtonWidget help;
  CommandStateButton unclassified;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  OrbitsCommandWidgets commands;
  OrbitsSettingsWidgets settings;
};

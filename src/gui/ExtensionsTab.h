#pragma once
// The page "Extensions" of the command tab window: help, the closest-point
// and redraw modifiers, the extension modifiers and the settings on
// separate rows.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ExtensionsCommandWidgets.h"
#include "gui/ExtensionsSettingsWidgets.h"
#include "gui/HelpButtonWidget.h"

class ExtensionsTab : public plenar::Tab {
public:
  ExtensionsTab(plenar::Tabs& tabs, bool boundaryExtensions, Notifier<Family>& family,
                Notifier<CharacteristicSide>& characteristicSide, Notifier<Projection>& extensionProjection,
                Notifier<SignsChoice>& signsChoice, Notifier<CorrespondenceMode>& correspondenceMode,
                Notifier<double>& exclusionFactor3D, Notifier<CurveAttributes>& attributes);

  HelpButtonWidget help;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  ExtensionsCommandWidgets commands;
  ExtensionsSettingsWidgets settings;
};

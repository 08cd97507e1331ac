#pragma once
// The page "Bifurcation Loci" of the command tab window: help, the
// modifiers that apply to the loci, the commands and the settings on
// separate rows.
// The boundary sides come first: toolkit headers bring X11 macros such as
// None, one of the sides' names.
#include "BrentaEnums.h"

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/BifurcationLociCommandWidgets.h"
#include "gui/BifurcationLociSettingsWidgets.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class BifurcationLociTab : public plenar::Tab {
public:
  BifurcationLociTab(plenar::Tabs& tabs, Notifier<Family>& family, Notifier<CurveAttributes>& inflectionAttributes,
                     Notifier<Family>& leftFamily, Notifier<Family>& rightFamily, bool boundaryExtensions,
                     Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
                     Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
                     Notifier<double>& exclusionFactor4D, Notifier<Projection>& doubleSonicProjection,
                     Notifier<CurveAttributes>& doubleSonicAttributes,
                     Notifier<Projection>& secondaryBifurcationProjection,
                     Notifier<CurveAttributes>& secondaryBifurcationAttributes,
                     ModelBifurcationLociWidgetsCreator const& creator);

  HelpButtonWidget help;
  CommandStateButton unclassified;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  BifurcationLociCommandWidgets commands;
  BifurcationLociSettingsWidgets settings;
};

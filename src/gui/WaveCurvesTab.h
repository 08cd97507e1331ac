#pragma once
// The page "Wave Curves" of the command tab window: help, the modifiers
// that apply to the wave curves, then the commands with the model's own and
// the settings on rows of their own.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/WaveCurvesCommandWidgets.h"
#include "gui/WaveCurvesSettingsWidgets.h"

class WaveCurvesTab : public plenar::Tab {
public:
  WaveCurvesTab(plenar::Tabs& tabs, Notifier<Family>& family, Notifier<Sense>& sense, Notifier<Projection>& projection,
                Notifier<WaveCurveBranchType>& branchType, Notifier<WaveCurveDisplayChoice>& displayChoice,
                Notifier<bool>& discardInadmissibleComponents, Notifier<AdmissCriteriaEnabled>& admissibilityCriteria,
                Notifier<unsigned long>& maxWaveCurveSegments, Notifier<ConnCalcMode>& connCalcMode,
                ModelWaveCurvesWidgetsCreator const& creator);

  HelpButtonWidget help;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  WaveCurvesCommandWidgets commands;
  WaveCurvesSettingsWidgets settings;
};

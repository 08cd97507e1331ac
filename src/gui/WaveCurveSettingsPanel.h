#pragma once
// The panel "Wave Curve Settings": the nine settings the wave curves read.
// Always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/WaveCurvesSettingsWidgets.h"

class WaveCurveSettingsPanel : public plenar::WaterfallPanelWin {
public:
  WaveCurveSettingsPanel(std::string const& title, Notifier<Family>& family, Notifier<Sense>& sense,
                         Notifier<Projection>& projection, Notifier<WaveCurveBranchType>& branchType,
                         Notifier<WaveCurveDisplayChoice>& displayChoice,
                         Notifier<bool>& discardInadmissibleComponents,
                         Notifier<AdmissCriteriaEnabled>& admissibilityCriteria,
                         Notifier<unsigned long>& maxWaveCurveSegments, Notifier<ConnCalcMode>& connCalcMode);

  WaveCurvesSettingsWidgets settings;
};

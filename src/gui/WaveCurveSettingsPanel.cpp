/*
 * Passes nine notifiers through to WaveCurvesSettingsWidgets, inside a window that opens on
 * construction.
 */
#include "gui/WaveCurveSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// The panel does nothing with the notifiers itself, so a new setting has to be added both here and
// to WaveCurvesSettingsWidgets, at the same place in the two argument lists.
WaveCurveSettingsPanel::WaveCurveSettingsPanel(
    std::string const& title, Notifier<Family>& family, Notifier<Sense>& sense, Notifier<Projection>& projection,
    Notifier<WaveCurveBranchType>& branchType, Notifier<WaveCurveDisplayChoice>& displayChoice,
    Notifier<bool>& discardInadmissibleComponents, Notifier<AdmissCriteriaEnabled>& admissibilityCriteria,
    Notifier<unsigned long>& maxWaveCurveSegments, Notifier<ConnCalcMode>& connCalcMode)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), family, sense, projection, branchType, displayChoice, discardInadmissibleComponents,
               admissibilityCriteria, maxWaveCurveSegments, connCalcMode) {
  display_label(title);
  show();
}

/*
 * Puts the fundamental curves' settings in a window under the root frame, passing the notifiers
 * straight on to its widgets.
 */
#include "gui/FundamentalCurvesSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// The three attribute notifiers share one type, so only their order keeps rarefaction, shock and
// composite apart, here and in the call to settings.
FundamentalCurvesSettingsPanel::FundamentalCurvesSettingsPanel(
    std::string const& title, Notifier<Family>& family, Notifier<Sense>& sense, Notifier<SignsChoice>& signsChoice,
    Notifier<bool>& stepwiseVerifyConnection, Notifier<unsigned long>& rarefactionFlowResolution,
    Notifier<CurveAttributes>& rarefactionAttributes, Notifier<CurveAttributes>& shockAttributes,
    Notifier<CurveAttributes>& compositeAttributes)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), family, sense, signsChoice, stepwiseVerifyConnection, rarefactionFlowResolution,
               rarefactionAttributes, shockAttributes, compositeAttributes) {
  display_label(title);
  show();
}

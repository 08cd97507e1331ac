#pragma once
// The panel "Fundamental Curves Settings": the settings of the fundamental
// curves, always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/FundamentalCurvesSettingsWidgets.h"

class FundamentalCurvesSettingsPanel : public plenar::WaterfallPanelWin {
public:
  FundamentalCurvesSettingsPanel(std::string const& title, Notifier<Family>& family, Notifier<Sense>& sense,
                                 Notifier<SignsChoice>& signsChoice, Notifier<bool>& stepwiseVerifyConnection,
                                 Notifier<unsigned long>& rarefactionFlowResolution,
                                 Notifier<CurveAttributes>& rarefactionAttributes,
                                 Notifier<CurveAttributes>& shockAttributes,
                                 Notifier<CurveAttributes>& compositeAttributes);

  FundamentalCurvesSettingsWidgets settings;
};

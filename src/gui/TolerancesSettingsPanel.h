#pragma once
// The panel "Tolerances Settings": the six tolerances under the title as
// heading. Always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/TolerancesWidgets.h"

class TolerancesSettingsPanel : public plenar::WaterfallPanelWin {
public:
  TolerancesSettingsPanel(std::string const& title, Notifier<double>& weakShockRelativeTolerance,
                          Notifier<double>& weakShockAbsoluteTolerance, Notifier<double>& zeroSpeedRelativeTolerance,
                          Notifier<double>& zeroSpeedAbsoluteTolerance, Notifier<double>& zeroFluxRelativeTolerance,
                          Notifier<double>& zeroFluxAbsoluteTolerance);

  TolerancesWidgets settings;
};

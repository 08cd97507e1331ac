#pragma once
// The panel "Transitional Settings": the six settings of the transitional
// searches and map, one under the other, without a heading. Always under the
// root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

class TransitionalSettingsPanel : public plenar::WaterfallPanelWin {
public:
  TransitionalSettingsPanel(std::string const& title, Notifier<ConnCalcMode>& ssConnCalcMode,
                            Notifier<bool>& showSSBisectionSteps, Notifier<bool>& showSSNBisectionSteps,
                            Notifier<bool>& transitionalGridCalculation,
                            Notifier<TransCorrespViewMode>& transCorrespViewMode,
                            Notifier<CurveAttributes>& transitionalAttributes);

  plenar::NotifierChoice<ConnCalcMode, 0> ssConnCalcMode;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> showSSBisectionSteps;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> showSSNBisectionSteps;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> transitionalGridCalculation;
  plenar::NotifierChoice<TransCorrespViewMode, 0> transCorrespViewMode;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> transitionalAttributes;
};

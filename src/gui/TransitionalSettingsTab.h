#pragma once
// The page "Trans. Settings" of the settings tab window: the head row of the
// settings pages, then the six transitional settings under their heading on
// three rows, then the model's transitional widgets.
#include <memory>

#include "kestra/MessageWidget.h"
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/NotifierWidget.h"
#include "gui/SettingsTabHeadWidgets.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

class TransitionalSettingsTab : public plenar::Tab {
public:
  TransitionalSettingsTab(plenar::Tabs& tabs, Notifier<ConnCalcMode>& ssConnCalcMode,
                          Notifier<bool>& showSSBisectionSteps, Notifier<bool>& showSSNBisectionSteps,
                          Notifier<bool>& transitionalGridCalculation,
                          Notifier<TransCorrespViewMode>& transCorrespViewMode,
                          Notifier<CurveAttributes>& transitionalAttributes, ModelTransWidgetsCreator const& creator);

  SettingsTabHeadWidgets head;
  plenar::MessageWidget heading;
  plenar::NotifierChoice<ConnCalcMode, 0> ssConnCalcMode;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> showSSBisectionSteps;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> showSSNBisectionSteps;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> transitionalGridCalculation;
  plenar::NotifierChoice<TransCorrespViewMode, 0> transCorrespViewMode;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> transitionalAttributes;
  std::shared_ptr<void> modelWidgets;
};

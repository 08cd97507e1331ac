#pragma once
// The model's page of the settings tab window, titled by the model's name:
// the head row of the settings pages, then the conservation law, the
// viscosity and the tolerances on rows of their own, each with the model's
// widgets where it takes them.
#include <string>

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/ConsLawWidgets.h"
#include "gui/SettingsTabHeadWidgets.h"
#include "gui/TolerancesWidgets.h"
#include "gui/ViscWidgets.h"

class ModelTab : public plenar::Tab {
public:
  ModelTab(plenar::Tabs& tabs, std::string const& modelName, ModelConsLawWidgetsCreator const& consLawCreator,
           ModelViscWidgetsCreator const& viscCreator, Notifier<double>& fluxParams,
           Notifier<double>& weakShockRelativeTolerance, Notifier<double>& weakShockAbsoluteTolerance,
           Notifier<double>& zeroSpeedRelativeTolerance, Notifier<double>& zeroSpeedAbsoluteTolerance,
           Notifier<double>& zeroFluxRelativeTolerance, Notifier<double>& zeroFluxAbsoluteTolerance,
           bool const& omitOutputPanels);

  SettingsTabHeadWidgets head;
  ConsLawWidgets consLaw;
  ViscWidgets viscosity;
  TolerancesWidgets tolerances;
};

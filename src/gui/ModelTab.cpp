#include "gui/ModelTab.h"

// The help topic has a blank where the panel's has an underscore: the help
// window turns blanks into underscores, so both open the same page.
ModelTab::ModelTab(plenar::Tabs& tabs, std::string const& modelName, ModelConsLawWidgetsCreator const& consLawCreator,
                   ModelViscWidgetsCreator const& viscCreator, Notifier<double>& fluxParams,
                   Notifier<double>& weakShockRelative, Notifier<double>& weakShockAbsolute,
                   Notifier<double>& zeroSpeedRelative, Notifier<double>& zeroSpeedAbsolute,
                   Notifier<double>& zeroFluxRelative, Notifier<double>& zeroFluxAbsolute,
                   bool const& omitOutputPanels)
    : plenar::Tab(tabs, modelName, plenar::WidgetGroup::Horizontal), head(*this, "02-" + modelName + " Model_Help"),
      consLaw(newline(), modelName + " Settings:", fluxParams, consLawCreator, omitOutputPanels),
      viscosity(newline(), "Viscosity Params Settings:", viscCreator),
      tolerances(newline(), "Tolerances Settings:", weakShockRelative, weakShockAbsolute, zeroSpeedRelative,
                 zeroSpeedAbsolute, zeroFluxRelative, zeroFluxAbsolute) {}

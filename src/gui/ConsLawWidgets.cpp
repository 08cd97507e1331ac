/*
 * Lays out the conservation-law settings on two rows, the model's widgets standing between the two
 * command buttons. Both buttons take neverQuiet(), so plain presses echo their names.
 */
#include "gui/ConsLawWidgets.h"

ConsLawWidgets::ConsLawWidgets(plenar::WidgetGroup& group, std::string const& headingText,
                               Notifier<double>& fluxParamsSetting, ModelConsLawWidgetsCreator const& creator,
                               bool const&)
    : heading(group, "", headingText), fluxParams(group.no_newline(), fluxParamsSetting),
      selectFluxParams(group.newline(), "Select Flux Params", false, neverQuiet(), true),
      model(creator.create(group.no_newline())),
      optimizeSpeedRange(group.no_newline(), "Optimize Speed Range", false, neverQuiet(), true) {}

/*
 * Ties six number entries to six notifiers, laid out in two rows.
 */
#include "gui/TolerancesWidgets.h"

// The heading goes where the caller left the group, and the two weak shock entries follow on its
// row. The one newline() at zeroSpeedRelativeTolerance starts the second row, so that entry must
// stay declared first of the remaining four.
TolerancesWidgets::TolerancesWidgets(plenar::WidgetGroup& group, std::string const& headingText,
                                     Notifier<double>& weakShockRelative, Notifier<double>& weakShockAbsolute,
                                     Notifier<double>& zeroSpeedRelative, Notifier<double>& zeroSpeedAbsolute,
                                     Notifier<double>& zeroFluxRelative, Notifier<double>& zeroFluxAbsolute)
    : heading(group, "", headingText), weakShockRelativeTolerance(group.no_newline(), weakShockRelative),
      weakShockAbsoluteTolerance(group.no_newline(), weakShockAbsolute),
      zeroSpeedRelativeTolerance(group.newline(), zeroSpeedRelative),
      zeroSpeedAbsoluteTolerance(group.no_newline(), zeroSpeedAbsolute),
      zeroFluxRelativeTolerance(group.no_newline(), zeroFluxRelative),
      zeroFluxAbsoluteTolerance(group.no_newline(), zeroFluxAbsolute) {}

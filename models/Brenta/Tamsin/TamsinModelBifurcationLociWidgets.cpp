// The window layer includes X11 last.
#include "TamsinModelResults.h"
#include "TamsinModelBifurcationLociWidgets.h"

// Both choices take the notifiers of the results' own settings, so they hold no setting of their
// own; no_newline() keeps them on the heading's row.
TamsinModelBifurcationLociWidgets::TamsinModelBifurcationLociWidgets(TamsinModelResults& results,
                                                                     plenar::WidgetGroup& group)
    : heading(group, "", "Tamsin Model Bif. Loci Settings:"),
      secBifSense(group.no_newline(), results.secBifSense_.notifier_),
      secBifLineLabel(group.no_newline(), results.secBifLineLabel_.notifier_) {}

// The caller gets shared_ptr<void>, which still runs the widget set's own destructor.
std::shared_ptr<void> TamsinModelBifurcationLociWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<TamsinModelBifurcationLociWidgets>(results_, group);
}

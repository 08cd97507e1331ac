/*
 * Builds the heading and the command button side by side on one row, as a new widget set for each
 * create call.
 */
#include "TamsinModelTransWidgets.h"

TamsinModelTransWidgets::TamsinModelTransWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Tamsin Model Trans. Settings:"),
      transitionalPlane(group.no_newline(), "Transitional Plane", false, neverQuiet(), true) {}

std::shared_ptr<void> TamsinModelTransWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<TamsinModelTransWidgets>(group);
}

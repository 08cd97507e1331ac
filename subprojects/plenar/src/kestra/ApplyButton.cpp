/*
 * Forwards the button's action to settings held by reference, which must outlive its use.
 */
#include "ApplyButton.h"

namespace plenar {

ApplyButton::ApplyButton(WidgetGroup& group, Settings& settings) : PanelButton(group, ""), settings_(settings) {
  display_label("Apply");
}

void ApplyButton::proc() { settings_.apply(); }

}  // namespace plenar

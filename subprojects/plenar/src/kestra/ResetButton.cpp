/*
 * proc() forwards to the referenced settings' reset(), so they must outlive the button.
 */
#include "ResetButton.h"

namespace plenar {

ResetButton::ResetButton(WidgetGroup& group, Settings& settings) : PanelButton(group, ""), settings_(settings) {
  display_label("Reset");
}

void ResetButton::proc() { settings_.reset(); }

}  // namespace plenar

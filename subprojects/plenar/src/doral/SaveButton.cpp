/*
 * Hands the press on to the window, which must outlive the button.
 */
#include "SaveButton.h"

#include "GWin.h"

namespace plenar {

SaveButton::SaveButton(WidgetGroup& group, GWin& win) : ButtonWidget(group, "Save", true), win_(win) {}

void SaveButton::proc() { win_.showFileDialog(); }

}  // namespace plenar

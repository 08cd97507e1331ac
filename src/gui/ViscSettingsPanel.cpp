/*
 * Shows the model's viscosity widgets in a window of their own.
 */
#include "gui/ViscSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// title is used twice, as the heading inside and as the window's label.
ViscSettingsPanel::ViscSettingsPanel(std::string const& title, ModelViscWidgetsCreator const& creator)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), title, creator) {
  display_label(title);
  show();
}

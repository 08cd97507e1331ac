/*
 * Puts ViewWidgets in a window, under the root frame unless given another parent.
 */
#include "gui/ViewPanel.h"

#include "kestra/GUI.h"

ViewPanel::ViewPanel(std::string const& title, WorkAreaNotifier<2>& view, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), view) {
  display_label(title);
  show();
}

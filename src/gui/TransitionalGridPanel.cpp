/*
 * Gathers the grid's commands, corners and resolution in a window that opens when constructed.
 */
#include "gui/TransitionalGridPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// corners works on the grid notifier and resolution on resolutionSetting; the two buttons receive
// neither, only a label and flags.
TransitionalGridPanel::TransitionalGridPanel(std::string const& title, WorkAreaNotifier<2>& grid,
                                             Notifier<unsigned long>& resolutionSetting)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      transitionalGrid(panel(), "Transitional Grid", false, neverQuiet(), true),
      corners(panel(), "Transitional Grid", grid, false),
      resolutionCaption(panel(), "", "Transitional Grid Resolution:"), resolution(panel(), resolutionSetting),
      addTransitionalGrid(panel(), "Add Transitional Grid", false, neverQuiet(), true) {
  display_label(title);
  // Shown last, when the initializer list has already built every widget.
  show();
}

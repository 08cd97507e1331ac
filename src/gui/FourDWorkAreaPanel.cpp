/*
 * Puts one side's work area widgets in a window of their own, which shows itself on construction.
 */
#include "gui/FourDWorkAreaPanel.h"

#include "kestra/GUI.h"

// Title and side come separately, so the caller must keep them in agreement.
FourDWorkAreaPanel::FourDWorkAreaPanel(std::string const& title, std::string const& side,
                                       WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolution,
                                       plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), side, workArea, resolution) {
  display_label(title);
  show();
}

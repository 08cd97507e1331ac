/*
 * Puts the extension work area's widgets in a window of their own, which shows itself on
 * construction.
 */
#include "gui/ExtensionWorkAreaPanel.h"

#include "kestra/GUI.h"

// The two resolutions share one type, so the compiler will not catch them being swapped here.
ExtensionWorkAreaPanel::ExtensionWorkAreaPanel(std::string const& title, WorkAreaNotifier<2>& workArea,
                                               Notifier<unsigned long>& resolution,
                                               Notifier<unsigned long>& parameterResolution, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), workArea, resolution, parameterResolution) {
  display_label(title);
  show();
}

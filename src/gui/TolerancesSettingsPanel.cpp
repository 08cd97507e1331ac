/*
 * Wraps TolerancesWidgets in a window of its own that appears on construction.
 */
#include "gui/TolerancesSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// All six notifiers have the same type, so two swapped arguments still compile and tie an entry to
// the wrong tolerance. The order is relative before absolute, for weak shock, zero speed and zero
// flux in turn.
TolerancesSettingsPanel::TolerancesSettingsPanel(std::string const& title, Notifier<double>& weakShockRelative,
                                                 Notifier<double>& weakShockAbsolute,
                                                 Notifier<double>& zeroSpeedRelative,
                                                 Notifier<double>& zeroSpeedAbsolute,
                                                 Notifier<double>& zeroFluxRelative, Notifier<double>& zeroFluxAbsolute)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), title, weakShockRelative, weakShockAbsolute, zeroSpeedRelative, zeroSpeedAbsolute,
               zeroFluxRelative, zeroFluxAbsolute) {
  display_label(title);
  show();
}

/*
 * Puts the domain's settings widgets in a window of their own, which shows itself on construction.
 */
#include "gui/DomainSettingsPanel.h"

#include "kestra/GUI.h"

// Both intervals are Notifier<double>, so swapping them would compile unnoticed.
DomainSettingsPanel::DomainSettingsPanel(std::string const& title, WorkAreaNotifier<2>& domain,
                                         Notifier<double>& speedInterval, Notifier<double>& arclengthInterval,
                                         plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), domain, speedInterval, arclengthInterval) {
  display_label(title);
  show();
}

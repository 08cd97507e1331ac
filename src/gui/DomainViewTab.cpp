/*
 * Fills the Domain page, whose members add themselves to it as they are constructed.
 */
#include "gui/DomainViewTab.h"

// Each newline() runs as its member is initialised, so the header's declaration order fixes the
// rows.
DomainViewTab::DomainViewTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& domainSetting, Notifier<double>& speedInterval,
                             Notifier<double>& arclengthInterval, WorkAreaNotifier<2>& viewSetting)
    : plenar::Tab(tabs, "Domain", plenar::WidgetGroup::Horizontal), head(*this, "17-WorkAreas_Help"),
      domain(newline(), domainSetting, speedInterval, arclengthInterval), view(newline(), viewSetting) {}

#pragma once
// The panel "Domain Settings": the domain's corners and the speed and
// arclength intervals.
#include "gui/DomainWidgets.h"

#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"

class DomainSettingsPanel : public plenar::WaterfallPanelWin {
public:
  DomainSettingsPanel(std::string const& title, WorkAreaNotifier<2>& domain, Notifier<double>& speedInterval,
                      Notifier<double>& arclengthInterval, plenar::Frame& parent = plenar::Frame::root());

  DomainWidgets settings;
};

#pragma once
// The panel "WorkAreas": help and one button per work-area settings panel
// (quiet while "Omit Output Panels" is on).
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class WorkAreasPanel : public plenar::WaterfallPanelWin {
public:
  WorkAreasPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  CommandButtonWidget domainSettings;
  CommandButtonWidget viewSettings;
  CommandButtonWidget workAreaSettings;
  CommandButtonWidget extensionWorkAreaSettings;
  CommandButtonWidget leftWorkAreaSettings;
  CommandButtonWidget rightWorkAreaSettings;
};

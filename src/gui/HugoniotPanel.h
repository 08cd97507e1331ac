#pragma once
// The panel "Hugoniot Loci": help, the Hugoniot commands and the button that
// opens the settings panel (quiet while "Omit Output Panels" is on).
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/HugoniotCommandWidgets.h"

class HugoniotPanel : public plenar::WaterfallPanelWin {
public:
  HugoniotPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  HugoniotCommandWidgets commands;
  CommandButtonWidget settings;
};

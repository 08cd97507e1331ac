#pragma once
// The panel "Bifurcation Loci": help, the commands of the loci and the
// button that opens their settings. Made by the panel line "Bifurcation
// Loci...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/BifurcationLociCommandWidgets.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class BifurcationLociPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the settings button's flag ("Omit Output Panels"), read at each
  // press.
  BifurcationLociPanel(bool boundaryExtensions, std::string const& title, bool const& quiet,
                       plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  BifurcationLociCommandWidgets commands;
  CommandButtonWidget settings;
};

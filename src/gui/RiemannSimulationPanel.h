#pragma once
// The panel "Riemann Simulations": help, the simulation commands and the
// button that opens the simulation's settings. Made by the panel line
// "Riemann Simulations...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/RiemannSimulationCommandWidgets.h"

class RiemannSimulationPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the settings button's flag ("Omit Output Panels"), read at each
  // press.
  RiemannSimulationPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  RiemannSimulationCommandWidgets commands;
  CommandButtonWidget settings;
};

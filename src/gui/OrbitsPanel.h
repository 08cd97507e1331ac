#pragma once
// The panel "Orbits": help, the orbit commands, and the buttons that open
// the orbits' settings and the configuration of the viscous-profile orbits.
// Made by the panel line "Orbits...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/OrbitsCommandWidgets.h"

class OrbitsPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the flag of the two panel buttons ("Omit Output Panels"), read at
  // each press.
  OrbitsPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  OrbitsCommandWidgets commands;
  CommandButtonWidget settings;
  CommandButtonWidget profileOrbitConfig;
};

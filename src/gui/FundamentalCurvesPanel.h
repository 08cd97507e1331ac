#pragma once
// The panel "Fundamental Curves": help, the curve commands, and the buttons
// that open the curves' settings and the rarefaction orbits' configuration.
// Made by the panel line "Fundamental Curves...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/FundamentalCurvesCommandWidgets.h"
#include "gui/HelpButtonWidget.h"

class FundamentalCurvesPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the flag of the two panel buttons ("Omit Output Panels"), read at
  // each press.
  FundamentalCurvesPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  FundamentalCurvesCommandWidgets commands;
  CommandButtonWidget settings;
  CommandButtonWidget rarefactionOrbitConfig;
};

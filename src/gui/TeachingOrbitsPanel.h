#pragma once
// The panel "Teaching Orbits": help, then the equilibria and the profile
// orbit as steps of their own. Made by the panel line "Teaching Orbits...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/MessageWidget.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class TeachingOrbitsPanel : public plenar::WaterfallPanelWin {
public:
  // The panel has no panel buttons: the quiet flag is taken for the
  // panel factory's uniform arguments and not used.
  TeachingOrbitsPanel(std::string const& title, bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  plenar::MessageWidget heading;
  CommandButtonWidget firstEquilibrium;
  CommandButtonWidget equilibria;
  CommandButtonWidget secondEquilibrium;
  CommandButtonWidget profileOrbit;
};

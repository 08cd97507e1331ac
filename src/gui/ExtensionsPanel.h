#pragma once
// The panel "Extensions": help, the extension modifiers with the boundary's
// button, and the button that opens the extension settings. Made by the
// panel line "Extensions...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ExtensionsCommandWidgets.h"
#include "gui/HelpButtonWidget.h"

class ExtensionsPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the settings button's flag ("Omit Output Panels"), read at each
  // press.
  ExtensionsPanel(bool boundaryExtensions, std::string const& title, bool const& quiet,
                  plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  ExtensionsCommandWidgets commands;
  CommandButtonWidget settings;
};

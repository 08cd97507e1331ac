#pragma once
// The panel "Transitional": help, the transitional commands, the model's
// transitional widgets, and the buttons that open the transitional grid and
// settings. Made by the panel line "Transitional...".
#include <memory>
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/TransitionalCommandWidgets.h"

class TransitionalPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the flag of the two panel buttons ("Omit Output Panels"), read at
  // each press.
  TransitionalPanel(std::string const& title, ModelTransWidgetsCreator const& creator, bool const& quiet,
                    plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  TransitionalCommandWidgets commands;
  // What the model's creator built; it goes before the commands.
  std::shared_ptr<void> modelWidgets;
  CommandButtonWidget grid;
  CommandButtonWidget settings;
};

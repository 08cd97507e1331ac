#pragma once
// The panel "Teaching Transitional": help, the transitional steps, the
// model's transitional widgets, and the buttons that open the transitional
// grid and settings, each on a row of its own. Made by the panel line
// "Teaching Transitional...".
#include <memory>
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/TeachingTransitionalCommandWidgets.h"

class TeachingTransitionalPanel : public plenar::WaterfallPanelWin {
public:
  // quiet: the flag of the two panel buttons ("Omit Output Panels"), read at
  // each press.
  TeachingTransitionalPanel(std::string const& title, ModelTransWidgetsCreator const& creator, bool const& quiet,
                            plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  TeachingTransitionalCommandWidgets commands;
  std::shared_ptr<void> modelWidgets;
  CommandButtonWidget grid;
  CommandButtonWidget settings;
};

#pragma once
// The panel "Model": help on the model and one button per settings panel of
// the model (quiet while "Omit Output Panels" is on).
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class ModelPanel : public plenar::WaterfallPanelWin {
public:
  // modelName: the conservation law's name, which names the help topic.
  ModelPanel(std::string const& title, std::string const& modelName, bool const& quiet,
             plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  CommandButtonWidget consLawSettings;
  CommandButtonWidget viscositySettings;
  CommandButtonWidget tolerancesSettings;
};

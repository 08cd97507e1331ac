#pragma once
// The panel "Viscosity Params Settings": the model's viscosity widgets under
// the title as heading. Always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/ViscWidgets.h"

class ViscSettingsPanel : public plenar::WaterfallPanelWin {
public:
  ViscSettingsPanel(std::string const& title, ModelViscWidgetsCreator const& creator);

  ViscWidgets settings;
};

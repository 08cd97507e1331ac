#pragma once
// The panel "ConsLaw Settings": the settings of the conservation law with
// the model's own widgets, the title as their heading.
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/ConsLawWidgets.h"

class ConsLawSettingsPanel : public plenar::WaterfallPanelWin {
public:
  ConsLawSettingsPanel(std::string const& title, Notifier<double>& fluxParams,
                       ModelConsLawWidgetsCreator const& creator, bool const& quiet,
                       plenar::Frame& parent = plenar::Frame::root());

  ConsLawWidgets settings;
};

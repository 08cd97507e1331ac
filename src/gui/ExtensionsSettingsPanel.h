#pragma once
// The panel "Extension Settings": the settings of the curve extensions,
// always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/ExtensionsSettingsWidgets.h"

class ExtensionsSettingsPanel : public plenar::WaterfallPanelWin {
public:
  ExtensionsSettingsPanel(std::string const& title, Notifier<Family>& family,
                          Notifier<CharacteristicSide>& characteristicSide, Notifier<Projection>& extensionProjection,
                          Notifier<SignsChoice>& signsChoice, Notifier<CorrespondenceMode>& correspondenceMode,
                          Notifier<double>& exclusionFactor3D, Notifier<CurveAttributes>& attributes);

  ExtensionsSettingsWidgets settings;
};

#pragma once
// The panel "Orbits Settings": the settings of the orbit commands and
// nothing else. Made by the panel line "Orbits Settings...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/OrbitsSettingsWidgets.h"

class OrbitsSettingsPanel : public plenar::WaterfallPanelWin {
public:
  OrbitsSettingsPanel(std::string const& title, Notifier<EigenvectorsInfo>& eigenvectorsInfo,
                      Notifier<IncrementMode>& incrementMode, Notifier<ConnCalcMode>& flowConnCalcMode,
                      Notifier<CurveAttributes>& profileOrbitAttributes, Notifier<bool>& isPoincareSegmentEnabled,
                      Notifier<unsigned long>& profileFlowResolution, plenar::Frame& parent = plenar::Frame::root());

  OrbitsSettingsWidgets settings;
};

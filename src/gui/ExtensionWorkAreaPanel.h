#pragma once
// The panel "Extension WorkArea Settings": the extension work area's
// commands, corners and resolutions.
#include "gui/ExtensionWorkAreaWidgets.h"

#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"

class ExtensionWorkAreaPanel : public plenar::WaterfallPanelWin {
public:
  ExtensionWorkAreaPanel(std::string const& title, WorkAreaNotifier<2>& workArea,
                         Notifier<unsigned long>& resolution, Notifier<unsigned long>& parameterResolution,
                         plenar::Frame& parent = plenar::Frame::root());

  ExtensionWorkAreaWidgets settings;
};

#pragma once
// The panel "WorkArea Settings": the work area's commands, corners and
// resolutions.
#include "gui/WorkAreaWidgets.h"

#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"

class WorkAreaPanel : public plenar::WaterfallPanelWin {
public:
  WorkAreaPanel(std::string const& title, WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolution,
                Notifier<unsigned long>& parameterResolution, plenar::Frame& parent = plenar::Frame::root());

  WorkAreaWidgets settings;
};

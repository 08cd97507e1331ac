#pragma once
// The panels "Left 4D WorkArea Settings" and "Right 4D WorkArea Settings":
// the commands, corners and resolution of one side's work area.
#include "gui/FourDWorkAreaWidgets.h"

#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"

class FourDWorkAreaPanel : public plenar::WaterfallPanelWin {
public:
  FourDWorkAreaPanel(std::string const& title, std::string const& side, WorkAreaNotifier<2>& workArea,
                     Notifier<unsigned long>& resolution, plenar::Frame& parent = plenar::Frame::root());

  FourDWorkAreaWidgets settings;
};

#pragma once
// The panel "View Settings": the view's commands and corners.
#include "gui/ViewWidgets.h"

#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"

class ViewPanel : public plenar::WaterfallPanelWin {
public:
  ViewPanel(std::string const& title, WorkAreaNotifier<2>& view, plenar::Frame& parent = plenar::Frame::root());

  ViewWidgets settings;
};

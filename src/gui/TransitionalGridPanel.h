#pragma once
// The panel "Transitional Grid": the command that makes the transitional
// grid, its corners and resolution, and the command that adds it. Always
// under the root frame.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <string>

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"

class TransitionalGridPanel : public plenar::WaterfallPanelWin {
public:
  TransitionalGridPanel(std::string const& title, WorkAreaNotifier<2>& grid, Notifier<unsigned long>& resolution);

  CommandButtonWidget transitionalGrid;
  WorkAreaCornersWidgets corners;
  plenar::MessageWidget resolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> resolution;
  CommandButtonWidget addTransitionalGrid;
};

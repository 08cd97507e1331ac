#pragma once
// The page "Trans. Grid" of the settings tab window: the head row of the
// settings pages; the command that makes the transitional grid; its
// corners; its resolution and the command that adds it.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"
#include "gui/SettingsTabHeadWidgets.h"

class TransitionalGridTab : public plenar::Tab {
public:
  TransitionalGridTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& grid, Notifier<unsigned long>& resolution);

  SettingsTabHeadWidgets head;
  plenar::MessageWidget heading;
  CommandButtonWidget transitionalGrid;
  WorkAreaCornersWidgets corners;
  plenar::MessageWidget resolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> resolution;
  CommandButtonWidget addTransitionalGrid;
};

#pragma once
// The left or right work area of the 4-D loci (side "Left" or "Right"): the
// commands that pick it with the mouse or copy it from or onto another work
// area; a row with its corners; a row with its resolution. Every text is
// built from the side.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <string>

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"

struct FourDWorkAreaWidgets {
  FourDWorkAreaWidgets(plenar::WidgetGroup& group, std::string const& side, WorkAreaNotifier<2>& workArea,
                       Notifier<unsigned long>& resolution);

  plenar::MessageWidget heading;
  CommandButtonWidget select;
  CommandButtonWidget setViewTo;
  CommandButtonWidget setToView;
  CommandButtonWidget resetToDomain;
  WorkAreaCornersWidgets corners;
  plenar::MessageWidget resolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> resolution;
};

#pragma once
// The two corners of a work area: each corner's caption (the work area's
// name followed by " LowerLeft Corner:" or " UpperRight Corner:") and its
// entries, one per state variable, bound to the work area's corner
// settings. Every work-area page and panel shows its corners so.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <string>

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"

struct WorkAreaCornersWidgets {
  // The first caption goes where the group puts its next widget (the caller
  // starts a row or keeps to the current one). With sameRow the others
  // follow it on its row; without, each goes where the group puts it by
  // default.
  WorkAreaCornersWidgets(plenar::WidgetGroup& group, std::string const& name, WorkAreaNotifier<2>& workArea,
                         bool sameRow = true);

  plenar::MessageWidget lowerLeftCaption;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> lowerLeft;
  plenar::MessageWidget upperRightCaption;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> upperRight;
};

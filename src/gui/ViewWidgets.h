#pragma once
// The view: the commands that pick it with the mouse or copy another work
// area onto it, then on a row of their own its corners.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"

struct ViewWidgets {
  ViewWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& view);

  plenar::MessageWidget heading;
  CommandButtonWidget selectView;
  CommandButtonWidget resetViewToDomain;
  CommandButtonWidget setViewToWorkArea;
  CommandButtonWidget setViewToExtensionWorkArea;
  CommandButtonWidget setViewToLeftWorkArea;
  CommandButtonWidget setViewToRightWorkArea;
  WorkAreaCornersWidgets corners;
};

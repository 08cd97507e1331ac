#pragma once
// The domain's corners, then on a row of their own the speed and arclength
// intervals.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"

struct DomainWidgets {
  DomainWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& domain, Notifier<double>& speedInterval,
                Notifier<double>& arclengthInterval);

  plenar::MessageWidget heading;
  WorkAreaCornersWidgets corners;
  plenar::MessageWidget speedIntervalCaption;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> speedInterval;
  plenar::MessageWidget arclengthIntervalCaption;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> arclengthInterval;
};

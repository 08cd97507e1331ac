#pragma once
// A work area of the state space with a resolution and a 1-D parameter
// resolution: the commands that pick it with the mouse or copy it from or
// onto another work area; a row with its corners; a row with its two
// resolutions. The work area and the extension work area share this layout
// and differ in their texts only.
// The work area comes first: toolkit headers bring X11 macros that its
// headers' names would meet.
#include "plot/WorkAreaNotifier.h"

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "gui/WorkAreaCornersWidgets.h"

// The texts of one work area's widgets.
struct WorkAreaWidgetsTexts {
  char const* heading;
  char const* select;
  char const* setViewTo;
  char const* setToView;
  char const* resetToDomain;
  char const* name;  // of the corners
  char const* resolution;
  char const* parameterResolution;
};

template <WorkAreaWidgetsTexts const& texts>
struct BasicWorkAreaWidgets {
  BasicWorkAreaWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& workArea,
                       Notifier<unsigned long>& resolution, Notifier<unsigned long>& parameterResolution);

  plenar::MessageWidget heading;
  CommandButtonWidget select;
  CommandButtonWidget setViewTo;
  CommandButtonWidget setToView;
  CommandButtonWidget resetToDomain;
  WorkAreaCornersWidgets corners;
  plenar::MessageWidget resolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> resolution;
  plenar::MessageWidget parameterResolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> parameterResolution;
};

extern WorkAreaWidgetsTexts const workAreaTexts;
extern WorkAreaWidgetsTexts const extensionWorkAreaTexts;
extern template struct BasicWorkAreaWidgets<workAreaTexts>;
extern template struct BasicWorkAreaWidgets<extensionWorkAreaTexts>;

// "WorkArea" with "WorkArea Resol." and "1D Parameter Resol.".
using WorkAreaWidgets = BasicWorkAreaWidgets<workAreaTexts>;

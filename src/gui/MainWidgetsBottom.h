/*
 * Groups a button, two number entries and two choices that are built together into a group
 * supplied by the caller.
 */
#pragma once
// The current state and speed of the main window with the input modes.
#include <FL/Fl_Float_Input.H>

#include "kestra/WidgetGroup.h"
#include "results/StateSpeedNotifier.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

struct MainWidgetsBottom {
  MainWidgetsBottom(plenar::WidgetGroup& group, StateSpeedNotifier<2>& stateSpeed, Notifier<InputMode>& inputMode,
                    Notifier<TextInputMode>& textInputMode);

  // The declaration order of these fields is their order of construction, and so the order in
  // which they join the group.
  CommandButtonWidget selectState;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> state;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> speed;
  plenar::NotifierChoice<InputMode, 0> inputMode;
  plenar::NotifierChoice<TextInputMode, 0> textInputMode;
};

/*
 * Splits one StateSpeedNotifier into two number entries, bound to its state_ and its speed_, with
 * a button before them and two choices after.
 */
#include "gui/MainWidgetsBottom.h"

MainWidgetsBottom::MainWidgetsBottom(plenar::WidgetGroup& group, StateSpeedNotifier<2>& stateSpeed,
                                     Notifier<InputMode>& inputModeSetting,
                                     Notifier<TextInputMode>& textInputModeSetting)
    : selectState(group, "Select State", false, neverQuiet(), true), state(group, stateSpeed.state_),
      speed(group, stateSpeed.speed_), inputMode(group, inputModeSetting), textInputMode(group, textInputModeSetting) {}

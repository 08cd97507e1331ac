#pragma once
// The tolerances of weak shocks, zero speeds and zero fluxes: the two of
// weak shocks beside the heading, the other four on a row of their own.
#include <string>

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"

struct TolerancesWidgets {
  TolerancesWidgets(plenar::WidgetGroup& group, std::string const& heading,
                    Notifier<double>& weakShockRelativeTolerance, Notifier<double>& weakShockAbsoluteTolerance,
                    Notifier<double>& zeroSpeedRelativeTolerance, Notifier<double>& zeroSpeedAbsoluteTolerance,
                    Notifier<double>& zeroFluxRelativeTolerance, Notifier<double>& zeroFluxAbsoluteTolerance);

  plenar::MessageWidget heading;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> weakShockRelativeTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> weakShockAbsoluteTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> zeroSpeedRelativeTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> zeroSpeedAbsoluteTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> zeroFluxRelativeTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> zeroFluxAbsoluteTolerance;
};

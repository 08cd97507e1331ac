#pragma once
// The settings that only viscous profiles have: the step at the boundary of
// transitional searches, the perturbation of equilibria and the zero
// tolerance on one row; the saddle-to-saddle iterations and gap, the
// viscosity matrix type and the adjugate choice on the next.
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

struct ProfileODEConfigWidgets {
  ProfileODEConfigWidgets(plenar::WidgetGroup& group, Notifier<double>& transBdryStepSize,
                          Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
                          Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
                          Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice);

  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> transBdryStepSize;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> equilibriumPerturbation;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> zeroTolerance;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> maxSSIterations;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> ssGapTolerance;
  plenar::NotifierChoice<ViscosityMatrixType, 0> viscosityMatrixType;
  plenar::NotifierChoice<AdjugateChoice, 0> adjugateChoice;
};

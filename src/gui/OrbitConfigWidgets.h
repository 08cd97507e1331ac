#pragma once
// The configuration of the ODE integration of orbits, of either set: the
// rarefaction curves' or the viscous profiles'. Four rows: the integrator
// and its tolerances; the stepping mode, step size and target distance; the
// smallest increment, the distance to singular points and the smallest
// right-hand side; the step limit and the arrows. The profile set adds the
// settings only profiles have, on two rows more.
#include <memory>
#include <string>

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "gui/ProfileODEConfigWidgets.h"
#include "settings/Enums.h"

struct OrbitConfigWidgets {
  // The twelve settings of either set; never the profile part.
  OrbitConfigWidgets(plenar::WidgetGroup& group, Notifier<ODEIntegrator>& odeIntegrator,
                     Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance,
                     Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize,
                     Notifier<double>& targetDistance, Notifier<double>& minNormIncrement,
                     Notifier<double>& singularityDistance, Notifier<double>& minNormRHS,
                     Notifier<unsigned long>& maxIntegrationSteps, Notifier<double>& arrowSize,
                     Notifier<double>& arrowSpacing);
  // The twelve, then the seven of the profile part, which is built exactly
  // when the title word is "Profile".
  OrbitConfigWidgets(plenar::WidgetGroup& group, std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator,
                     Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance,
                     Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize,
                     Notifier<double>& targetDistance, Notifier<double>& minNormIncrement,
                     Notifier<double>& singularityDistance, Notifier<double>& minNormRHS,
                     Notifier<unsigned long>& maxIntegrationSteps, Notifier<double>& arrowSize,
                     Notifier<double>& arrowSpacing, Notifier<double>& transBdryStepSize,
                     Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
                     Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
                     Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice);

  plenar::NotifierChoice<ODEIntegrator, 0> odeIntegrator;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> relativeTolerance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> absoluteTolerance;
  plenar::NotifierChoice<ODESteppingMode, 0> steppingMode;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> stepSize;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> targetDistance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> minNormIncrement;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> singularityDistance;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> minNormRHS;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> maxIntegrationSteps;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> arrowSize;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> arrowSpacing;
  // Empty unless the title word is "Profile".
  std::shared_ptr<ProfileODEConfigWidgets> profile;
};

#pragma once
// The page "<word> Orbits" of the settings tab window: the head row of the
// settings pages, then the ODE configuration of one set of orbits. The
// settings tab window holds it twice: "Raref. Orbits" through the twelve-
// setting constructor and "Profile Orbits" through the nineteen-setting one.
#include <string>

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/OrbitConfigWidgets.h"
#include "gui/SettingsTabHeadWidgets.h"

class OrbitConfigTab : public plenar::Tab {
public:
  OrbitConfigTab(plenar::Tabs& tabs, std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator,
                 Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance,
                 Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize, Notifier<double>& targetDistance,
                 Notifier<double>& minNormIncrement, Notifier<double>& singularityDistance,
                 Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps,
                 Notifier<double>& arrowSize, Notifier<double>& arrowSpacing);
  OrbitConfigTab(plenar::Tabs& tabs, std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator,
                 Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance,
                 Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize, Notifier<double>& targetDistance,
                 Notifier<double>& minNormIncrement, Notifier<double>& singularityDistance,
                 Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps,
                 Notifier<double>& arrowSize, Notifier<double>& arrowSpacing, Notifier<double>& transBdryStepSize,
                 Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
                 Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
                 Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice);

  SettingsTabHeadWidgets head;
  OrbitConfigWidgets widgets;
};

#pragma once
// The panel "<word> Orbits" of the ODE configuration of one set of orbits:
// "Rarefaction Orbit Config..." makes it with the word "Rarefaction",
// "Profile Orbit Config..." with "Profile", which adds the profile-only
// settings. Both are handed the profile-only settings; only the profile
// panel shows them. Always under the root frame.
#include <string>

#include "kestra/PanelWin.h"
#include "gui/OrbitConfigWidgets.h"

class OrbitConfigPanel : public plenar::WaterfallPanelWin {
public:
  OrbitConfigPanel(std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator,
                   Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance,
                   Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize,
                   Notifier<double>& targetDistance,
                   Notifier<double>& minNormIncrement, Notifier<double>& singularityDistance,
                   Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps,
                   Notifier<double>& arrowSize, Notifier<double>& arrowSpacing, Notifier<double>& transBdryStepSize,
                   Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
                   Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
                   Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice);

  OrbitConfigWidgets widgets;
};

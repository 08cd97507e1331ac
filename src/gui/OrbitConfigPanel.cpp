/*
 * Wraps the orbit configuration widgets in a window of their own. The constructor passes the
 * settings on by reference to the widgets member, then labels and shows the finished panel.
 */
#include "gui/OrbitConfigPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// Many neighbouring parameters share the type Notifier<double>&, so two swapped arguments still
// compile and bind entries to the wrong settings; keep this order equal to that of the widgets
// call.
OrbitConfigPanel::OrbitConfigPanel(
    std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator, Notifier<double>& relativeTolerance,
    Notifier<double>& absoluteTolerance, Notifier<ODESteppingMode>& steppingMode, Notifier<double>& stepSize,
    Notifier<double>& targetDistance, Notifier<double>& minNormIncrement, Notifier<double>& singularityDistance,
    Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps, Notifier<double>& arrowSize,
    Notifier<double>& arrowSpacing, Notifier<double>& transBdryStepSize, Notifier<double>& equilibriumPerturbation,
    Notifier<double>& zeroTolerance, Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
    Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      widgets(panel(), titleWord, odeIntegrator, relativeTolerance, absoluteTolerance, steppingMode, stepSize,
              targetDistance, minNormIncrement, singularityDistance, minNormRHS, maxIntegrationSteps, arrowSize,
              arrowSpacing, transBdryStepSize, equilibriumPerturbation, zeroTolerance, maxSSIterations,
              ssGapTolerance, viscosityMatrixType, adjugateChoice) {
  // The word "Profile" gives the label "Profile Orbits".
  display_label(titleWord + " Orbits");
  show();
}

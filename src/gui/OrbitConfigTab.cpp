/*
 * Builds a settings page for one set of orbits in two forms that differ in how many settings they
 * take. Both title the page from titleWord and place the head row before the configuration
 * widgets, because members are built in declaration order. The Tab base is complete by then, so
 * *this can serve as their group.
 */
#include "gui/OrbitConfigTab.h"

// The short form takes twelve settings and uses titleWord for the page title alone: "Raref." gives
// "Raref. Orbits". The widgets are not told the word.
OrbitConfigTab::OrbitConfigTab(plenar::Tabs& tabs, std::string const& titleWord,
                               Notifier<ODEIntegrator>& odeIntegrator, Notifier<double>& relativeTolerance,
                               Notifier<double>& absoluteTolerance, Notifier<ODESteppingMode>& steppingMode,
                               Notifier<double>& stepSize, Notifier<double>& targetDistance,
                               Notifier<double>& minNormIncrement, Notifier<double>& singularityDistance,
                               Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps,
                               Notifier<double>& arrowSize, Notifier<double>& arrowSpacing)
    : plenar::Tab(tabs, titleWord + " Orbits", plenar::WidgetGroup::Horizontal), head(*this, "05-Orbits_Help"),
      widgets(*this, odeIntegrator, relativeTolerance, absoluteTolerance, steppingMode, stepSize, targetDistance,
              minNormIncrement, singularityDistance, minNormRHS, maxIntegrationSteps, arrowSize, arrowSpacing) {}

// The long form adds seven settings, from transBdryStepSize to adjugateChoice, and also hands
// titleWord to the widgets, which selects their longer constructor. Its help topic is the same as
// in the short form.
OrbitConfigTab::OrbitConfigTab(
    plenar::Tabs& tabs, std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegrator,
    Notifier<double>& relativeTolerance, Notifier<double>& absoluteTolerance, Notifier<ODESteppingMode>& steppingMode,
    Notifier<double>& stepSize, Notifier<double>& targetDistance, Notifier<double>& minNormIncrement,
    Notifier<double>& singularityDistance, Notifier<double>& minNormRHS, Notifier<unsigned long>& maxIntegrationSteps,
    Notifier<double>& arrowSize, Notifier<double>& arrowSpacing, Notifier<double>& transBdryStepSize,
    Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
    Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
    Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice)
    : plenar::Tab(tabs, titleWord + " Orbits", plenar::WidgetGroup::Horizontal), head(*this, "05-Orbits_Help"),
      widgets(*this, titleWord, odeIntegrator, relativeTolerance, absoluteTolerance, steppingMode, stepSize,
              targetDistance, minNormIncrement, singularityDistance, minNormRHS, maxIntegrationSteps, arrowSize,
              arrowSpacing, transBdryStepSize, equilibriumPerturbation, zeroTolerance, maxSSIterations,
              ssGapTolerance, viscosityMatrixType, adjugateChoice) {}

/*
 * Binds each control to the notifier of its setting and arranges the controls in five captioned or
 * continued rows. The layout is made entirely by the initializer list: newline() starts a row and
 * no_newline() stays in the current one. The same group is passed through the whole list, so each
 * widget's place depends on those constructed before it.
 */
#include "gui/RiemannSimulationSettingsWidgets.h"

// The rows are: terms and execution; boundary states and tolerances; mesh; scheme with the CFL
// controls; the two implicitness entries. Breaks come at boundaryCaption, meshCaption,
// schemeCaption and fluxTermImplicity, so four breaks give five rows. A control put first in a row
// needs newline(), and the one it displaces must change to no_newline(). Many neighbouring
// parameters share a type, so the compiler does not catch two that are exchanged.
RiemannSimulationSettingsWidgets::RiemannSimulationSettingsWidgets(
    plenar::WidgetGroup& group, Notifier<bool>& upwindFluxSetting, Notifier<bool>& diffusionTermSetting,
    Notifier<bool>& constantDiffusionSetting, Notifier<double>& fluxTermImplicitySetting,
    Notifier<double>& diffusionTermImplicitySetting, Notifier<unsigned long>& spaceMeshPointsSetting,
    Notifier<double>& finalSimulationTimeSetting, Notifier<double>& speedDomainPercentageSetting,
    Notifier<double>& cflPercentageSetting, Notifier<bool>& adaptiveCFLSetting,
    Notifier<unsigned long>& adaptiveCFLFrequencySetting, Notifier<double>& leftStateSetting,
    Notifier<double>& rightStateSetting, Notifier<bool>& parallelSetting, Notifier<bool>& plotSetting,
    Notifier<double>& tolerancesSetting)
    : heading(group, "", "RiemannSimulation Settings:"), termsCaption(group.no_newline(), "", "PDE Terms:"),
      upwindFlux(group.no_newline(), upwindFluxSetting), diffusionTerm(group.no_newline(), diffusionTermSetting),
      constantDiffusion(group.no_newline(), constantDiffusionSetting),
      executionCaption(group.no_newline(), "", "Execution:"), parallel(group.no_newline(), parallelSetting),
      plot(group.no_newline(), plotSetting), boundaryCaption(group.newline(), "", "Boundary Conditions:"),
      leftState(group.no_newline(), leftStateSetting), rightState(group.no_newline(), rightStateSetting),
      tolerancesCaption(group.no_newline(), "", "Tolerances:"), tolerances(group.no_newline(), tolerancesSetting),
      meshCaption(group.newline(), "", "Mesh:"), spaceMeshPoints(group.no_newline(), spaceMeshPointsSetting),
      finalSimulationTime(group.no_newline(), finalSimulationTimeSetting),
      speedDomainPercentage(group.no_newline(), speedDomainPercentageSetting),
      schemeCaption(group.newline(), "", "Numerical Scheme:"), cflPercentage(group.no_newline(), cflPercentageSetting),
      adaptiveCFL(group.no_newline(), adaptiveCFLSetting),
      adaptiveCFLFrequency(group.no_newline(), adaptiveCFLFrequencySetting),
      fluxTermImplicity(group.newline(), fluxTermImplicitySetting),
      diffusionTermImplicity(group.no_newline(), diffusionTermImplicitySetting) {}

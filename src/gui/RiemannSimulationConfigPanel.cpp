/*
 * Opens a window of its own around the simulation's settings. The constructor forwards every
 * notifier by reference to the settings widgets, which do the whole layout, and then titles and
 * shows the window.
 */
#include "gui/RiemannSimulationConfigPanel.h"

#include "kestra/GUI.h"

// The parameters are not in the order that settings expects: speedDomainPercentage arrives after
// the three CFL arguments but is handed on before them. It and cflPercentage are both
// Notifier<double>&, so swapping them would compile and tie each entry to the other's setting.
RiemannSimulationConfigPanel::RiemannSimulationConfigPanel(
    std::string const& title, Notifier<bool>& upwindFlux, Notifier<bool>& diffusionTerm,
    Notifier<bool>& constantDiffusion, Notifier<double>& fluxTermImplicity, Notifier<double>& diffusionTermImplicity,
    Notifier<unsigned long>& spaceMeshPoints, Notifier<double>& finalSimulationTime, Notifier<double>& cflPercentage,
    Notifier<bool>& adaptiveCFL, Notifier<unsigned long>& adaptiveCFLFrequency,
    Notifier<double>& speedDomainPercentage, Notifier<double>& leftState, Notifier<double>& rightState,
    Notifier<bool>& parallel, Notifier<bool>& plot, Notifier<double>& tolerances, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), upwindFlux, diffusionTerm, constantDiffusion, fluxTermImplicity, diffusionTermImplicity,
               spaceMeshPoints, finalSimulationTime, speedDomainPercentage, cflPercentage, adaptiveCFL,
               adaptiveCFLFrequency, leftState, rightState, parallel, plot, tolerances) {
  // Label and show come in the body, once the window base and all the widgets have been
  // constructed.
  display_label(title);
  show();
}

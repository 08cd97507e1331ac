/*
 * Puts the same command and settings widgets that the separate panels use on one tab page, with
 * help in the first row and newline() before each of the two groups.
 */
#include "gui/RiemannSimulationTab.h"

// The Tab base is complete before the members are built, so *this and newline() can serve as their
// widget group. The notifiers already come in the order that settings takes them, so they pass
// straight through.
RiemannSimulationTab::RiemannSimulationTab(
    plenar::Tabs& tabs, Notifier<bool>& upwindFlux, Notifier<bool>& diffusionTerm, Notifier<bool>& constantDiffusion,
    Notifier<double>& fluxTermImplicity, Notifier<double>& diffusionTermImplicity,
    Notifier<unsigned long>& spaceMeshPoints, Notifier<double>& finalSimulationTime,
    Notifier<double>& speedDomainPercentage, Notifier<double>& cflPercentage, Notifier<bool>& adaptiveCFL,
    Notifier<unsigned long>& adaptiveCFLFrequency, Notifier<double>& leftState, Notifier<double>& rightState,
    Notifier<bool>& parallel, Notifier<bool>& plot, Notifier<double>& tolerances)
    : plenar::Tab(tabs, "Simulations", plenar::WidgetGroup::Horizontal), help(*this, "12-Riemann_Simulation_Help"),
      commands(newline()),
      settings(newline(), upwindFlux, diffusionTerm, constantDiffusion, fluxTermImplicity, diffusionTermImplicity,
               spaceMeshPoints, finalSimulationTime, speedDomainPercentage, cflPercentage, adaptiveCFL,
               adaptiveCFLFrequency, leftState, rightState, parallel, plot, tolerances) {}

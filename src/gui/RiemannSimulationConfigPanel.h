#pragma once
// The panel "Riemann Simulation Config": the settings of the Riemann
// simulation. Made by the panel line "Riemann Simulation Config...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/RiemannSimulationSettingsWidgets.h"

class RiemannSimulationConfigPanel : public plenar::WaterfallPanelWin {
public:
  // The settings in the order the panel factory passes them: the CFL
  // condition, its adaptivity and its frequency come before the speed domain.
  RiemannSimulationConfigPanel(std::string const& title, Notifier<bool>& upwindFlux, Notifier<bool>& diffusionTerm,
                               Notifier<bool>& constantDiffusion, Notifier<double>& fluxTermImplicity,
                               Notifier<double>& diffusionTermImplicity, Notifier<unsigned long>& spaceMeshPoints,
                               Notifier<double>& finalSimulationTime, Notifier<double>& cflPercentage,
                               Notifier<bool>& adaptiveCFL, Notifier<unsigned long>& adaptiveCFLFrequency,
                               Notifier<double>& speedDomainPercentage, Notifier<double>& leftState,
                               Notifier<double>& rightState, Notifier<bool>& parallel, Notifier<bool>& plot,
                               Notifier<double>& tolerances, plenar::Frame& parent = plenar::Frame::root());

  RiemannSimulationSettingsWidgets settings;
};

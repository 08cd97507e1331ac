/*
 * Combines in one page what the panels spread over two windows: there, a button opens the
 * settings, while here they are in view below the commands. The class only composes widgets and
 * adds no behaviour after construction.
 */
#pragma once
// The page "Simulations" of the command tab window: help, the simulation
// commands and the simulation's settings on separate rows.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/HelpButtonWidget.h"
#include "gui/RiemannSimulationCommandWidgets.h"
#include "gui/RiemannSimulationSettingsWidgets.h"

// The declaration order of the members is the order of the rows, since each is placed on the page
// as it is constructed.
class RiemannSimulationTab : public plenar::Tab {
public:
  // Takes speedDomainPercentage before cflPercentage, unlike the configuration panel, which takes
  // it after the CFL settings.
  RiemannSimulationTab(plenar::Tabs& tabs, Notifier<bool>& upwindFlux, Notifier<bool>& diffusionTerm,
                       Notifier<bool>& constantDiffusion, Notifier<double>& fluxTermImplicity,
                       Notifier<double>& diffusionTermImplicity, Notifier<unsigned long>& spaceMeshPoints,
                       Notifier<double>& finalSimulationTime, Notifier<double>& speedDomainPercentage,
                       Notifier<double>& cflPercentage, Notifier<bool>& adaptiveCFL,
                       Notifier<unsigned long>& adaptiveCFLFrequency, Notifier<double>& leftState,
                       Notifier<double>& rightState, Notifier<bool>& parallel, Notifier<bool>& plot,
                       Notifier<double>& tolerances);

  HelpButtonWidget help;
  RiemannSimulationCommandWidgets commands;
  // Needs more than one row, because the widgets break lines within the group they are given.
  RiemannSimulationSettingsWidgets settings;
};

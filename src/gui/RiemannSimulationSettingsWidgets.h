/*
 * Groups the controls so that a panel and a tab can show the same settings from one definition.
 * The caller supplies the widget group and one notifier for each control; the struct adds captions
 * and layout but keeps no setting values of its own.
 */
#pragma once
// The settings of the Riemann simulation: the terms of the PDE and how it
// runs; the states at the two ends and the tolerances; the mesh; the
// numerical scheme and its implicitness.
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"

// Members are constructed in the order declared here, whatever the order of the initializer list,
// and each one is placed as it is constructed. Moving a declaration therefore moves the control on
// screen and can shift a row break.
struct RiemannSimulationSettingsWidgets {
  using Toggle = plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>>;
  using Real = plenar::NotifierNumberEntry<double, Fl_Float_Input, 0>;
  using Count = plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0>;

  // Here speedDomainPercentage comes before cflPercentage, and both are Notifier<double>&; a
  // caller with another order must rearrange its arguments.
  RiemannSimulationSettingsWidgets(plenar::WidgetGroup& group, Notifier<bool>& upwindFlux,
                                   Notifier<bool>& diffusionTerm, Notifier<bool>& constantDiffusion,
                                   Notifier<double>& fluxTermImplicity, Notifier<double>& diffusionTermImplicity,
                                   Notifier<unsigned long>& spaceMeshPoints, Notifier<double>& finalSimulationTime,
                                   Notifier<double>& speedDomainPercentage, Notifier<double>& cflPercentage,
                                   Notifier<bool>& adaptiveCFL, Notifier<unsigned long>& adaptiveCFLFrequency,
                                   Notifier<double>& leftState, Notifier<double>& rightState,
                                   Notifier<bool>& parallel, Notifier<bool>& plot, Notifier<double>& tolerances);

  plenar::MessageWidget heading;
  plenar::MessageWidget termsCaption;
  Toggle upwindFlux;
  Toggle diffusionTerm;
  Toggle constantDiffusion;
  plenar::MessageWidget executionCaption;
  Toggle parallel;
  Toggle plot;
  plenar::MessageWidget boundaryCaption;
  Real leftState;
  Real rightState;
  plenar::MessageWidget tolerancesCaption;
  Real tolerances;
  plenar::MessageWidget meshCaption;
  // An unsigned count, so it uses the Fl_Value_Input entry where the real-valued settings use
  // Fl_Float_Input.
  Count spaceMeshPoints;
  Real finalSimulationTime;
  Real speedDomainPercentage;
  plenar::MessageWidget schemeCaption;
  Real cflPercentage;
  Toggle adaptiveCFL;
  Count adaptiveCFLFrequency;
  // Starts the last row without a caption of its own, continuing the numerical scheme above it.
  Real fluxTermImplicity;
  Real diffusionTermImplicity;
};

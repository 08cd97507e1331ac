/*
 * Lays out four command buttons in one group: no_newline() keeps three on a row and newline()
 * starts another, so member order is layout order.
 */
#include "gui/MinimalModelWaveCurvesWidgets.h"

MinimalModelWaveCurvesWidgets::MinimalModelWaveCurvesWidgets(plenar::WidgetGroup& group)
    : leftWaveCurve(group, "Left Wave Curve", true, neverQuiet(), true),
      rightWaveCurve(group.no_newline(), "Right Wave Curve", true, neverQuiet(), true),
      riemannProblem(group.no_newline(), "Riemann Problem", false, neverQuiet(), true),
      transWaveCurveConnection(group.newline(), "Trans. Wave Curve Conn.", false, neverQuiet(), true) {}

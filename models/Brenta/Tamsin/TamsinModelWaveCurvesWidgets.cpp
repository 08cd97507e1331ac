/*
 * Lays out the wave-curve command buttons in two rows, each labelled with the command it stands
 * for, as a new set for each create call.
 */
#include "TamsinModelWaveCurvesWidgets.h"

// The flag after the label turns the help page on: true for the wave curves and crossings, false
// for the others. The single newline() starts the second row.
TamsinModelWaveCurvesWidgets::TamsinModelWaveCurvesWidgets(plenar::WidgetGroup& group)
    : leftWaveCurve(group, "Left Wave Curve", true, neverQuiet(), true),
      rightWaveCurve(group.no_newline(), "Right Wave Curve", true, neverQuiet(), true),
      riemannProblem(group.no_newline(), "Riemann Problem", false, neverQuiet(), true),
      leftSecBifLines(group.newline(), "Left Wave Curve Sec. Bif. Lines Intersection", true, neverQuiet(), true),
      rightSecBifLines(group.no_newline(), "Right Wave Curve Sec. Bif. Lines Intersection", true, neverQuiet(), true),
      transitionalRiemannProblem(group.no_newline(), "Transitional Riemann Problem", false, neverQuiet(), true),
      transWaveCurveConnection(group.no_newline(), "Trans. Wave Curve Conn.", false, neverQuiet(), true) {}

std::shared_ptr<void> TamsinModelWaveCurvesWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<TamsinModelWaveCurvesWidgets>(group);
}

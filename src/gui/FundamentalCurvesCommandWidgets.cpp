/*
 * Adds the heading and the curve command buttons to the group it is given.
 */
#include "gui/FundamentalCurvesCommandWidgets.h"

// No newline() is called here, so placement is left to the group passed in. The buttons take
// neverQuiet() as their flag, not the one the panel gives its own buttons.
FundamentalCurvesCommandWidgets::FundamentalCurvesCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Fundamental Curves Commands:"),
      integralCurve(group, "Integral Curve", false, neverQuiet(), true),
      rarefactionCurve(group, "Rarefaction Curve", false, neverQuiet(), true),
      rarefactionFlow(group, "Rarefaction Flow", false, neverQuiet(), true),
      shockCurve(group, "Shock Curve", false, neverQuiet(), true),
      shockConnectionVerifier(group, "Shock Connection Verifier", false, neverQuiet(), true),
      rarefactionCurveExtension(group, "Rarefaction Curve Extension", false, neverQuiet(), true),
      compositeCurve(group, "Composite Curve", false, neverQuiet(), true),
      compositeConnectionVerifier(group, "Composite Connection Verifier", false, neverQuiet(), true) {}

/*
 * Builds the single-step teaching buttons in five rows, each opened by its heading, all in the one
 * group the caller passes; the map row comes from TransitionalMapCommandWidgets.
 */
#include "gui/TeachingTransitionalCommandWidgets.h"

// Members are built in the order the struct declares them, and each newline() or no_newline() acts
// on the shared group at that moment, so moving a declaration in the header moves the button. The
// map gets the bare group because its own heading calls newline(). The third argument is false for
// the Sotomayor line and the wave curve steps, true for the other buttons here.
TeachingTransitionalCommandWidgets::TeachingTransitionalCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Teaching Transitional Commands:"),
      hugoniot(group.no_newline(), "Hugoniot", true, neverQuiet(), true),
      sotomayorLine(group.no_newline(), "Sotomayor Line", false, neverQuiet(), true),
      ssHeading(group.newline(), "", "Saddle to Saddle Connection:"),
      ssGuess(group.no_newline(), "SS Connection Guess", true, neverQuiet(), true),
      ssSearch(group.no_newline(), "SS Connection Search", true, neverQuiet(), true),
      ssBisectionStart(group.no_newline(), "SS Bisection Start", true, neverQuiet(), true),
      ssBisectionSteps(group.no_newline(), "SS Bisection Steps", true, neverQuiet(), true), map(group),
      ssnHeading(group.newline(), "", "Saddle to Saddle-Node Connection:"),
      ssnSSGuess(group.no_newline(), "SS Connection Guess", true, neverQuiet(), true),
      ssnGuess(group.no_newline(), "SSN Connection Guess", true, neverQuiet(), true),
      ssnBisectionStart(group.no_newline(), "SSN Bisection Start", true, neverQuiet(), true),
      ssnBisectionStartSSLimit(group.no_newline(), "SSN Bisection Start-SS Limit", true, neverQuiet(), true),
      ssnBisectionSteps(group.no_newline(), "SSN Bisection Steps", true, neverQuiet(), true),
      waveCurveHeading(group.newline(), "", "Transitional Wave Curve Connection:"),
      waveCurveGuess(group.no_newline(), "TransWaveCurve Guess", false, neverQuiet(), true),
      waveCurveSearch(group.no_newline(), "TransWaveCurve Search", false, neverQuiet(), true),
      waveCurveBisectionStart(group.no_newline(), "TransWaveCurve Bisection Start", false, neverQuiet(), true),
      waveCurveBisectionSteps(group.no_newline(), "TransWaveCurve Bisection Steps", false, neverQuiet(), true) {}

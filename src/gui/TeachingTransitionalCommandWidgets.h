#pragma once
// The transitional commands split into single steps: the Hugoniot locus and
// the Sotomayor line; the saddle-to-saddle connection as guess, search,
// start of the bisection and its steps; the transitional map; the same steps
// of the saddle-to-saddle-node connection; those of the connection through a
// transitional wave curve. A row each.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/TransitionalMapCommandWidgets.h"

struct TeachingTransitionalCommandWidgets {
  explicit TeachingTransitionalCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget hugoniot;
  CommandButtonWidget sotomayorLine;
  plenar::MessageWidget ssHeading;
  CommandButtonWidget ssGuess;
  CommandButtonWidget ssSearch;
  CommandButtonWidget ssBisectionStart;
  CommandButtonWidget ssBisectionSteps;
  TransitionalMapCommandWidgets map;
  plenar::MessageWidget ssnHeading;
  // The saddle-to-saddle guess once more: the saddle-node steps start from it.
  CommandButtonWidget ssnSSGuess;
  CommandButtonWidget ssnGuess;
  CommandButtonWidget ssnBisectionStart;
  CommandButtonWidget ssnBisectionStartSSLimit;
  CommandButtonWidget ssnBisectionSteps;
  plenar::MessageWidget waveCurveHeading;
  CommandButtonWidget waveCurveGuess;
  CommandButtonWidget waveCurveSearch;
  CommandButtonWidget waveCurveBisectionStart;
  CommandButtonWidget waveCurveBisectionSteps;
};

#pragma once
// The wave-curve commands of a model that adds none of its own: the left and
// right wave curves and the Riemann problem, then on a row of their own the
// connections of transitional wave curves.
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct MinimalModelWaveCurvesWidgets {
  explicit MinimalModelWaveCurvesWidgets(plenar::WidgetGroup& group);

  CommandButtonWidget leftWaveCurve;
  CommandButtonWidget rightWaveCurve;
  CommandButtonWidget riemannProblem;
  CommandButtonWidget transWaveCurveConnection;
};

#pragma once
// The commands of the fundamental curves from the current state: integral,
// rarefaction, shock and composite curves, their connection verifiers, the
// rarefaction flow and the rarefaction curve's extension.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct FundamentalCurvesCommandWidgets {
  explicit FundamentalCurvesCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget integralCurve;
  CommandButtonWidget rarefactionCurve;
  CommandButtonWidget rarefactionFlow;
  CommandButtonWidget shockCurve;
  CommandButtonWidget shockConnectionVerifier;
  CommandButtonWidget rarefactionCurveExtension;
  CommandButtonWidget compositeCurve;
  CommandButtonWidget compositeConnectionVerifier;
};

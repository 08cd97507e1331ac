#pragma once
// The wave-curve command buttons of the three-phase model: the left and
// right wave curves and the Riemann problem, then on a second row the
// crossings of the two wave curves with the secondary-bifurcation lines, the
// transitional Riemann problem and the connection of transitional wave
// curves. In help mode the wave curves and the crossings show their pages.
#include <memory>

#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ModelWaveCurvesWidgetsCreator.h"

struct TamsinModelWaveCurvesWidgets {
  explicit TamsinModelWaveCurvesWidgets(plenar::WidgetGroup& group);

  CommandButtonWidget leftWaveCurve;
  CommandButtonWidget rightWaveCurve;
  CommandButtonWidget riemannProblem;
  CommandButtonWidget leftSecBifLines;
  CommandButtonWidget rightSecBifLines;
  CommandButtonWidget transitionalRiemannProblem;
  CommandButtonWidget transWaveCurveConnection;
};

class TamsinModelWaveCurvesWidgetsCreator : public ModelWaveCurvesWidgetsCreator {
public:
  std::shared_ptr<void> create(plenar::WidgetGroup& group) const override;
};

#pragma once
// The commands of the wave curves: the three segments, the wave curve and
// the wave group, then on a row of their own the model's wave-curve
// commands.
#include <memory>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ModelWaveCurvesWidgetsCreator.h"

struct WaveCurvesCommandWidgets {
  WaveCurvesCommandWidgets(plenar::WidgetGroup& group, ModelWaveCurvesWidgetsCreator const& creator);

  plenar::MessageWidget heading;
  CommandButtonWidget refStateSegment;
  CommandButtonWidget rarefactionSegment;
  CommandButtonWidget shockSegment;
  CommandButtonWidget waveCurve;
  CommandButtonWidget waveGroup;
  std::shared_ptr<void> model;
};

#pragma once
// The commands of the Hugoniot loci: the locus of the reference state, its
// classification and speeds at a clicked point, and the point type.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct HugoniotCommandWidgets {
  explicit HugoniotCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget hugoniot;
  CommandButtonWidget hugoniotClassification;
  CommandButtonWidget hugoniotSpeeds;
  CommandButtonWidget changePointType;
};

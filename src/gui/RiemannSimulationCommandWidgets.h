#pragma once
// The commands of the Riemann simulation: the left and right states and the
// simulation between them. They run in the help mode too.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct RiemannSimulationCommandWidgets {
  explicit RiemannSimulationCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget leftState;
  CommandButtonWidget rightState;
  CommandButtonWidget simulation;
};

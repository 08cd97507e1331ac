#pragma once
// The three-phase model's row in the transitional panels: a heading and the
// button of "Transitional Plane" (help disabled, so a press in help mode
// still runs the command).
#include <memory>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ModelTransWidgetsCreator.h"

struct TamsinModelTransWidgets {
  explicit TamsinModelTransWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget transitionalPlane;
};

class TamsinModelTransWidgetsCreator : public ModelTransWidgetsCreator {
public:
  std::shared_ptr<void> create(plenar::WidgetGroup& group) const override;
};

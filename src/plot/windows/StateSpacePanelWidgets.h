#pragma once
// The buttons in the panel of the state-space window: "Erase" (which answers
// the help mode) and "Delete Last".
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct StateSpacePanelWidgets {
  explicit StateSpacePanelWidgets(plenar::WidgetGroup& group)
      : erase(group, "Erase", true, neverQuiet(), true), deleteLast(group, "Delete Last", false, neverQuiet(), true) {}

  CommandButtonWidget erase;
  CommandButtonWidget deleteLast;
};

#pragma once
// The transitional commands: the Hugoniot locus and the Sotomayor line; the
// saddle-to-saddle and saddle-to-saddle-node connections; the transitional
// map. A row each.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/TransitionalMapCommandWidgets.h"

struct TransitionalCommandWidgets {
  explicit TransitionalCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget hugoniot;
  CommandButtonWidget sotomayorLine;
  plenar::MessageWidget connectionHeading;
  CommandButtonWidget ssConnection;
  CommandButtonWidget ssConnectionDrag;
  CommandButtonWidget ssnConnection;
  TransitionalMapCommandWidgets map;
};

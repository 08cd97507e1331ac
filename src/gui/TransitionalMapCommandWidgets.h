#pragma once
// The commands of the transitional map, on a row of their own: points added
// to and removed from the map, the map itself and its clearing, its boundary
// and its correspondence. Part of the transitional commands and of their
// teaching steps.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct TransitionalMapCommandWidgets {
  explicit TransitionalMapCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget addPoint;
  CommandButtonWidget removePoint;
  CommandButtonWidget map;
  CommandButtonWidget clearMap;
  CommandButtonWidget boundary;
  CommandButtonWidget correspondence;
};

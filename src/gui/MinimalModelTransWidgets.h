#pragma once
// The widgets of a model that adds none here: built into the group, they add
// nothing to it.
namespace plenar {
class WidgetGroup;
}

struct MinimalModelTransWidgets {
  explicit MinimalModelTransWidgets(plenar::WidgetGroup&) {}
};

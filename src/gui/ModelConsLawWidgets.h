#pragma once
// The widgets of a model that adds none here: built into the group, they add
// nothing to it.
namespace plenar {
class WidgetGroup;
}

struct ModelConsLawWidgets {
  explicit ModelConsLawWidgets(plenar::WidgetGroup&) {}
};

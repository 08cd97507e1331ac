/*
 * Gives each layout a marker address that FLTK user data can carry, and turns such an address back
 * into a flow rule; the integers behind the markers are never read. It also trims a trailing
 * placeholder from name lists.
 */
#include "WidgetGroup.h"

#include <helia/loguru.h>

namespace plenar {

namespace {
int verticalMarker = 0;
int horizontalMarker = 1;
int verticalStretchMarker = 2;
int horizontalStretchMarker = 3;
}  // namespace

void* WidgetGroup::verticalLayout() { return &verticalMarker; }
void* WidgetGroup::horizontalLayout() { return &horizontalMarker; }
void* WidgetGroup::verticalStretchLayout() { return &verticalStretchMarker; }
void* WidgetGroup::horizontalStretchLayout() { return &horizontalStretchMarker; }

void* WidgetGroup::layoutMarker(Layout layout) {
  switch (layout) {
    case Vertical:
      return verticalLayout();
    case Horizontal:
      return horizontalLayout();
    case VerticalStretch:
      return verticalStretchLayout();
    default:
      return horizontalStretchLayout();
  }
}

std::string WidgetGroup::where_map(void* marker) {
  if (marker == verticalLayout()) return "<^";
  if (marker == verticalStretchLayout()) return "=^<";
  if (marker == horizontalStretchLayout()) return "=<^";
  // The horizontal marker ends here, as does any unknown address or null.
  return "^<";
}

std::vector<std::string> pruned(const std::vector<std::string>& names) {
  CHECK_F(!names.empty(), "pruned: empty name list");
  std::vector<std::string> result = names;
  // At most one entry goes, so a list holding just "Unrecognized" comes back empty.
  if (result.back() == "Unrecognized") result.pop_back();
  return result;
}

}  // namespace plenar

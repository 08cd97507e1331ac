/*
 * Lays out caption, entry, caption, entry for the two corners of a work area.
 */
#include "gui/WorkAreaCornersWidgets.h"

namespace {

// Gives the group for the next widget. With sameRow false it leaves the group's placement
// untouched and does not force a new row.
plenar::WidgetGroup& following(plenar::WidgetGroup& group, bool sameRow) {
  return sameRow ? group.no_newline() : group;
}

}  // namespace

WorkAreaCornersWidgets::WorkAreaCornersWidgets(plenar::WidgetGroup& group, std::string const& name,
                                               WorkAreaNotifier<2>& workArea, bool sameRow)
    : lowerLeftCaption(group, "", name + " LowerLeft Corner:"),
      lowerLeft(following(group, sameRow), workArea.lowerLeft_),
      upperRightCaption(following(group, sameRow), "", name + " UpperRight Corner:"),
      upperRight(following(group, sameRow), workArea.upperRight_) {}

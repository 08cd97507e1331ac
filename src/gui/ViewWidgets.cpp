/*
 * Lays out the view's six commands in one row and its corner entries in the next.
 */
#include "gui/ViewWidgets.h"

// Only corners receives the view notifier. The buttons are given just a label and flags, so their
// effect on the view is not wired up here.
ViewWidgets::ViewWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& view)
    : heading(group, "", "View Settings:"),
      selectView(group.no_newline(), "Select View", false, neverQuiet(), true),
      resetViewToDomain(group.no_newline(), "Reset View to Domain", false, neverQuiet(), true),
      setViewToWorkArea(group.no_newline(), "Set View to WorkArea", false, neverQuiet(), true),
      setViewToExtensionWorkArea(group.no_newline(), "Set View to Extension WorkArea", false, neverQuiet(), true),
      setViewToLeftWorkArea(group.no_newline(), "Set View to Left WorkArea", false, neverQuiet(), true),
      setViewToRightWorkArea(group.no_newline(), "Set View to Right WorkArea", false, neverQuiet(), true),
      corners(group.newline(), "View", view) {}

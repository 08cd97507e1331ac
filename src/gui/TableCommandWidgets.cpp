/*
 * Creates the table's heading and buttons in one fixed sequence for both the panel and the tab,
 * with a single optional row break in the middle.
 */
#include "gui/TableCommandWidgets.h"

// The widgets take the group without no_newline(), leaving their flow to the group's own
// arrangement. With selectionsRow true, the heading and five buttons come before the break and the
// six from "Select Closest in Table" to "Deselect Table" after it; with false there is no break.
TableCommandWidgets::TableCommandWidgets(plenar::WidgetGroup& group, bool selectionsRow)
    : heading(group, "", "Table Commands:"), displayTable(group, "Display Table", false, neverQuiet(), true),
      eraseTable(group, "Erase Table", false, neverQuiet(), true),
      replayTable(group, "Replay Table", false, neverQuiet(), true),
      varyParametersInTable(group, "Vary Parameters in Table", false, neverQuiet(), true),
      varyRefStateInTable(group, "Vary RefState in Table", false, neverQuiet(), true),
      selectClosestInTable(selectionsRow ? group.newline() : group, "Select Closest in Table", false, neverQuiet(),
                           true),
      selectFirstInTable(group, "Select First in Table", false, neverQuiet(), true),
      selectNextInTable(group, "Select Next in Table", false, neverQuiet(), true),
      selectPreviousInTable(group, "Select Previous in Table", false, neverQuiet(), true),
      selectLastInTable(group, "Select Last in Table", false, neverQuiet(), true),
      deselectTable(group, "Deselect Table", false, neverQuiet(), true) {}

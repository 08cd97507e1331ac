#pragma once
// The commands of the stored-result table under their heading: show, erase,
// replay and vary the table, then select within it. The table's panel keeps
// them in one sequence; its tab starts a new row at the selections.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct TableCommandWidgets {
  // selectionsRow: the selections start a row of their own.
  TableCommandWidgets(plenar::WidgetGroup& group, bool selectionsRow);

  plenar::MessageWidget heading;
  CommandButtonWidget displayTable;
  CommandButtonWidget eraseTable;
  CommandButtonWidget replayTable;
  CommandButtonWidget varyParametersInTable;
  CommandButtonWidget varyRefStateInTable;
  CommandButtonWidget selectClosestInTable;
  CommandButtonWidget selectFirstInTable;
  CommandButtonWidget selectNextInTable;
  CommandButtonWidget selectPreviousInTable;
  CommandButtonWidget selectLastInTable;
  CommandButtonWidget deselectTable;
};

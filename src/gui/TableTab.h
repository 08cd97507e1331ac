#pragma once
// The page "Table" of the command tab window: help; the heading with the
// commands that show, erase, replay and vary the table; the commands that
// select within it on a row of their own.
#include "MessageWidget.h"
#include "Tab.h"
#include "Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class TableTab : public plenar::Tab {
public:
  explicit TableTab(plenar::Tabs& tabs);

  HelpButtonWidget help;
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

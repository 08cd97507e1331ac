#pragma once
// The panel "Table": help and the commands of the stored-result table, one
// under the other.
#include <string>

#include "Frame.h"
#include "MessageWidget.h"
#include "PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class TablePanel : public plenar::WaterfallPanelWin {
public:
  explicit TablePanel(std::string const& title, plenar::Frame& parent = plenar::Frame::root());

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

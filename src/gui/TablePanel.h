#pragma once
// The panel "Table": help and the commands of the stored-result table, one
// under the other.
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/HelpButtonWidget.h"
#include "gui/TableCommandWidgets.h"

class TablePanel : public plenar::WaterfallPanelWin {
public:
  explicit TablePanel(std::string const& title, plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  TableCommandWidgets commands;
};

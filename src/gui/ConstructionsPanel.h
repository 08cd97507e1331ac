#pragma once
// The panel "Constructions": help and the two commands that switch the
// state-space window between the construction listener and the neutral
// one. Always under the root frame.
#include <string>

#include "kestra/MessageWidget.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class ConstructionsPanel : public plenar::WaterfallPanelWin {
public:
  explicit ConstructionsPanel(std::string const& title);

  HelpButtonWidget help;
  plenar::MessageWidget heading;
  CommandButtonWidget construction;
  CommandButtonWidget resetListener;
};

#pragma once
// The page "Construct" of the command tab window: help, then the heading
// with the two commands that switch the state-space window's listener.
#include "kestra/MessageWidget.h"
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class ConstructionsTab : public plenar::Tab {
public:
  explicit ConstructionsTab(plenar::Tabs& tabs);

  HelpButtonWidget help;
  plenar::MessageWidget heading;
  CommandButtonWidget construction;
  CommandButtonWidget resetListener;
};

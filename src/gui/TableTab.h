#pragma once
// The page "Table" of the command tab window: help; the heading with the
// commands that show, erase, replay and vary the table; the commands that
// select within it on a row of their own.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/HelpButtonWidget.h"
#include "gui/TableCommandWidgets.h"

class TableTab : public plenar::Tab {
public:
  explicit TableTab(plenar::Tabs& tabs);

  HelpButtonWidget help;
  TableCommandWidgets commands;
};

#pragma once
// The page "Transitional" of the command tab window: help, the closest-point
// and redraw modifiers, the transitional commands and the model's
// transitional widgets on separate rows.
#include <memory>

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/TransitionalCommandWidgets.h"

class TransitionalTab : public plenar::Tab {
public:
  TransitionalTab(plenar::Tabs& tabs, ModelTransWidgetsCreator const& creator);

  HelpButtonWidget help;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  TransitionalCommandWidgets commands;
  std::shared_ptr<void> modelWidgets;
};

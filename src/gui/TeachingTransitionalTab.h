#pragma once
// The page "Teach Trans." of the command tab window: help, the closest-point
// and redraw modifiers, the transitional steps and the model's transitional
// widgets on separate rows.
#include <memory>

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/TeachingTransitionalCommandWidgets.h"

class TeachingTransitionalTab : public plenar::Tab {
public:
  TeachingTransitionalTab(plenar::Tabs& tabs, ModelTransWidgetsCreator const& creator);

  HelpButtonWidget help;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  TeachingTransitionalCommandWidgets commands;
  std::shared_ptr<void> modelWidgets;
};

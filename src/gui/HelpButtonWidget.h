#pragma once
// The "Help..." button of a panel or tab: shows the HTML page of its topic,
// whatever the help mode of the command buttons.
#include <string>

#include "kestra/ButtonWidget.h"
#include "gui/HelpWindow.h"

class HelpButtonWidget : private HelpWindow, public plenar::ButtonWidget {
public:
  HelpButtonWidget(plenar::WidgetGroup& group, std::string topic);
  void proc() override;

  HelpWindow const& helpWindow() const { return *this; }
};

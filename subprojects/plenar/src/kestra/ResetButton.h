#pragma once
// A button that resets a group of settings.
#include "PanelButton.h"
#include "Settings.h"

namespace plenar {

class ResetButton : public PanelButton {
public:
  ResetButton(WidgetGroup& group, Settings& settings);
  void proc() override;

private:
  Settings& settings_;
};

}  // namespace plenar

#pragma once
// A button that applies a group of settings.
#include "PanelButton.h"
#include "Settings.h"

namespace plenar {

class ApplyButton : public PanelButton {
public:
  ApplyButton(WidgetGroup& group, Settings& settings);
  void proc() override;

private:
  Settings& settings_;
};

}  // namespace plenar

#pragma once
// The "Save" button of a graphics window's panel: opens the window's save
// dialog, with the wait cursor while it does.
#include <kestra/ButtonWidget.h>

namespace plenar {

class GWin;

class SaveButton : public ButtonWidget {
public:
  SaveButton(WidgetGroup& group, GWin& win);
  void proc() override;

private:
  GWin& win_;
};

}  // namespace plenar

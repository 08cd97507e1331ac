#pragma once
// "Display Version": writes "# " and the version string to its stream and
// shows the version in the info line.
#include <ostream>

#include "kestra/ButtonWidget.h"

class DisplayVersionButton : public plenar::ButtonWidget {
public:
  DisplayVersionButton(plenar::WidgetGroup& group, std::ostream& os);
  void proc() override;

private:
  std::ostream& os_;
};

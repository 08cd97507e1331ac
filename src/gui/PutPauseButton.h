#pragma once
// "Put Pause": writes a pause mark into the journal, at which a later
// reading of the output file stops.
#include "kestra/ButtonWidget.h"

class PutPauseButton : public plenar::ButtonWidget {
public:
  explicit PutPauseButton(plenar::WidgetGroup& group);
  void proc() override;
};

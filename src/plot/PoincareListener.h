#pragma once
// The line listener of the Poincare segment: once a segment is complete it
// switches on the setting that enables the segment (its journal line).
#include "plot/LineListener.h"
#include "settings/Notifier.h"

class PoincareListener : public LineListener {
public:
  PoincareListener(plenar::SourceScene& scene, plenar::Map const& map, LineResult<2>& line,
                   Notifier<bool>& enabled)
      : LineListener(scene, map, line), enabled_(enabled) {}
  void button_proc(unsigned flags, double x, double y) override;

private:
  Notifier<bool>& enabled_;
};

#pragma once
// The line listener of the Sotomayor line: after its first segment it shows,
// once, the hint that a saddle-saddle connection can now be attempted.
//
// The hint comes at the first release (of any button) that finds the
// listener expecting a starting point: as a rule the release that completes
// the first segment, but also an earlier release before any plain click.
// It is a panel of its own that the user dismisses; it does not wait.
#include "gui/MessagePanel.h"
#include "plot/LineListener.h"

class SotomayorListener : public LineListener {
public:
  SotomayorListener(plenar::SourceScene& scene, plenar::Map const& map, LineResult<2>& line)
      : LineListener(scene, map, line) {}
  void button_proc(unsigned flags, double x, double y) override;

  bool hintShown() const { return hintShown_; }

private:
  bool hintShown_ = false;
};

// The process-wide hint panel of the Sotomayor listener, built on first use
// with movable windows (the window behaviour in force comes back after).
HintMessage& hintMessage();

#pragma once
// The listener that picks a new work-area box with two clicks (or a click
// and a drag): the first release sets the lower corner, the second the upper
// corner. The corners are ordered, the box is checked and, when accepted,
// echoed as "-at points: " with both corners and published to every
// subscriber of the work area without journal lines (the echo is what
// replays it). A box that is empty, or that has a corner outside the initial
// domain other than the one corner a triangular view leaves out, is refused
// with a warning: nothing is echoed and the previous box stays.
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plot/CompactListener2d.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/AppEnums.h"

class WorkAreaListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  WorkAreaListener(plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode,
                   WorkAreaNotifier<2>& notifier);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info(double x, double y, bool keep) override;
  void delete_info() override;
  void set_point(double x, double y, DVec2& out) override;
  void echoCommand() const override;

  // Orders the corners componentwise; redraws the informative point when
  // something was swapped.
  void flipIfNecessary();
  // Whether the current box may become the work area.
  bool acceptable() const;
  bool isStartingPoint() const { return isStartingPoint_; }

private:
  plenar::SourceScene& scene_;
  plenar::Map const& map_;
  WorkAreaNotifier<2>& notifier_;
  InputMode const& mode_;
  WorkArea<2>* workArea_;
  Domain<2>* domain_;
  bool isStartingPoint_ = true;
  bool isDragging_ = false;
  // The box before the current pick, restored when the pick is refused.
  Domain<2> previous_;
};

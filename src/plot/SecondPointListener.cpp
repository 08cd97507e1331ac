/*
 * Turns left-button events into a pair of states and a result computed from them. isSecondPoint_
 * tells which state set_point() writes: it becomes true at the first release and false again after
 * the second. While the second state is dragged, each step makes a temporary result, and
 * isDragging_ then tells the next step or the release that there is one to remove.
 */
#include "plot/SecondPointListener.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "results/CurrentStateSpeed.h"
#include "results/StateSlots.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "graphutil/RenderTrace.h"

SecondPointListener::SecondPointListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map,
                                         DVec2& first, DVec2& second, InputMode const& mode, Result& result)
    : scenes_(&scenes), map_(map), first_(first), second_(second), firstCopy_(first), secondCopy_(second),
      mode_(mode), result_(result) {}

SecondPointListener::SecondPointListener(plenar::SourceScene& scene, plenar::Map const& map, DVec2& first,
                                         DVec2& second, InputMode const& mode, Result& result)
    : ownScenes_(scene), scenes_(&ownScenes_), map_(map), first_(first), second_(second), firstCopy_(first),
      secondCopy_(second), mode_(mode), result_(result) {}

void SecondPointListener::set_point(double x, double y, DVec2&) {
  DVec2& target = isSecondPoint_ ? second_ : first_;
  // In any mode but Mouse the event only triggers the step: x and y are ignored and the current
  // state is taken.
  if (mode_ != InputMode::Mouse) {
    target = CurrentStateSpeed<2>::currentStateSpeed().state_;
  } else {
    // x and y are converted in place, so the state is built from them only afterwards.
    applyInverseMapping(map_, x, y);
    target = VecMat::makeVector(x, y);
    CurrentStateSpeed<2>::setState(target, "SecondPointListener::set_point");
  }
  (isSecondPoint_ ? secondCopy_ : firstCopy_) = target;
  StateSlots::wrote(target, "SecondPointListener");
}

void SecondPointListener::process_info(double x, double y, bool keep) {
  DVec2 unused;
  set_point(x, y, unused);
  result_.make();
  result_.addTo(*scenes_, keep);
}

void SecondPointListener::delete_info() { scenes_->del_last(); }

void SecondPointListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  if (flags & Press) {
    // A flag left over from dragging the first state would make the second phase delete a picture
    // it never added.
    isDragging_ = false;
    return;
  }
  if (!isSecondPoint_) {
    DVec2 unused;
    set_point(x, y, unused);
    isSecondPoint_ = true;
    return;
  }
  // The last drag picture gives way to the kept one; without a drag there is nothing to remove.
  if (isDragging_ && (flags & NoModifier)) delete_info();
  process_info(x, y, true);
  isSecondPoint_ = false;
  RenderTrace::callingRender("SecondPointListener::button_proc()");
  result_.render();
  std::ostringstream os;
  os << "-at points: " << firstCopy_[0] << ' ' << firstCopy_[1] << ' ' << secondCopy_[0] << ' ' << secondCopy_[1]
     << '\n';
  writeEcho(os.str());
  result_.store(true);
  performInsertionIfNeeded();
}

void SecondPointListener::drag_proc(unsigned flags, double x, double y) {
  if (!(flags & MouseFlags::LeftButton)) return;
  if (!isSecondPoint_) {
    isDragging_ = true;
    DVec2 unused;
    set_point(x, y, unused);
    return;
  }
  if (isDragging_ && (flags & MouseFlags::NoModifier)) delete_info();
  isDragging_ = true;
  process_info(x, y, false);
  RenderTrace::callingRender("SecondPointListener::drag_proc()");
  result_.render();
  result_.store(false);
}

/*
 * Turns mouse events into runs of the correspondence. state_ refers to the correspondence's own
 * state, so choose must write it before make runs, and the range point then becomes the current
 * state. Press and drag share this sequence but accept different flags and pass different
 * arguments to draw and store.
 */
#include "orbits/transitional/TransCorrespListener.h"

#include <sstream>

#include "plenar/SourceSceneRefList.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "results/CurrentStateSpeed.h"
#include "results/StateSlots.h"

void TransCorrespListener::choose(double x, double y) {
  if (mode_ != InputMode::Mouse) {
    state_ = CurrentStateSpeed<2>::currentStateSpeed().state_;
    StateSlots::wrote(state_, "TransCorrespListener");
    return;
  }
  // The inverse mapping changes x and y in place, so the state must be built after it.
  applyInverseMapping(map_, x, y);
  state_ = VecMat::makeVector(x, y);
  StateSlots::wrote(state_, "TransCorrespListener");
}

void TransCorrespListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  if (flags & Press) {
    choose(x, y);
    correspondence_.make();
    CurrentStateSpeed<2>::setState(correspondence_.rangePoint(), "TransCorrespListener::button_proc");
    correspondence_.draw(scene_, true);
    correspondence_.store(true);
  } else if (flags & Release) {
    std::ostringstream os;
    os << "-at point: " << correspondence_.domainPoint() << '\n';
    writeEcho(os.str());
  }
}

void TransCorrespListener::drag_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!(flags & LeftButton)) return;
  choose(x, y);
  correspondence_.make();
  CurrentStateSpeed<2>::setState(correspondence_.rangePoint(), "TransCorrespListener::drag_proc");
  // Without a modifier the last scene entry goes before the new one is drawn; with a modifier the
  // pictures accumulate.
  if (flags & NoModifier) plenar::SourceSceneRefList(scene_).del_last();
  correspondence_.draw(scene_, false);
  correspondence_.store(false);
}

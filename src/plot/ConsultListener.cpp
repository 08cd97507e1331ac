/*
 * Turns two picks into one computation: the first release sets the starting point and shows a
 * marker, the second sets the ending point, computes, draws and stores. isStartingPoint_ tells
 * which pick is due and flips at each release. Drags run the same steps with temporary pictures.
 */
#include "plot/ConsultListener.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "results/CurrentStateSpeed.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "settings/InfoMessage.h"
#include "graphutil/RenderTrace.h"
#include "plot/PlotChannels.h"

ConsultListener::ConsultListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map,
                                 InputMode const& mode, Consult& consult)
    : scenes_(&scenes), map_(map), mode_(mode), consult_(consult), marker_(&consult.startingPoint_) {}

ConsultListener::ConsultListener(plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode,
                                 Consult& consult)
    : ownScenes_(scene), scenes_(&ownScenes_), map_(map), mode_(mode), consult_(consult),
      marker_(&consult.startingPoint_) {}

// Outside mouse mode the coordinates are ignored and the current state is taken, so a click merely
// confirms it. In mouse mode the inverse mapping changes x and y in place.
void ConsultListener::set_point(double x, double y, DVec2& out) {
  if (mode_ != InputMode::Mouse) {
    out = CurrentStateSpeed<2>::currentStateSpeed().state_;
    return;
  }
  applyInverseMapping(map_, x, y);
  out = VecMat::makeVector(x, y);
}

void ConsultListener::delete_info() { scenes_->del_last(); }

void ConsultListener::echoCommand() const {
  std::ostringstream os;
  os << "-at points: " << guess_[0] << ' ' << guess_[1] << ' ' << consult_.endingPoint_[0] << ' '
     << consult_.endingPoint_[1] << '\n';
  writeEcho(os.str());
  InfoMessage::display_message(os.str());
}

void ConsultListener::process_info(double x, double y, bool keep) {
  bool const debug = Debug::debugging(PlotChannels::consultListener);
  // The first pick ends here: there is no ending point yet, so nothing is echoed or computed.
  if (isStartingPoint_) {
    set_point(x, y, guess_);
    if (debug) std::cerr << "guess_ = " << guess_ << '\n';
    consult_.startingPoint_ = guess_;
    marker_.draw(*scenes_, keep);
    return;
  }
  set_point(x, y, consult_.endingPoint_);
  if (debug)
    std::cerr << "startingPoint = " << consult_.startingPoint_ << "\nendingPoint = " << consult_.endingPoint_ << '\n';
  // The echo precedes the computation, so the command is on record with the states as picked.
  if (keep) echoCommand();
  consult_.make();
  consult_.addTo(*scenes_, keep);
}

void ConsultListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  if (flags & Press) {
    isDragging_ = false;
    return;
  }
  // Only a drag leaves a temporary picture to take away; after a plain click the last picture is a
  // kept one. Press, drag, drag, release draws three pictures and deletes the first two.
  if (isDragging_ && (flags & NoModifier)) delete_info();
  process_info(x, y, true);
  RenderTrace::callingRender("ConsultListener::button_proc()");
  consult_.render();
  if (isStartingPoint_) {
    marker_.remove();
  } else {
    consult_.store(true);
    performInsertionIfNeeded();
  }
  // The flip comes last because process_info() and the branch above both read the flag for the
  // current pick.
  isStartingPoint_ = !isStartingPoint_;
}

void ConsultListener::drag_proc(unsigned flags, double x, double y) {
  if (!(flags & MouseFlags::LeftButton)) return;
  // The first drag step after a press has no temporary picture to replace, so the flag is tested
  // before it is set.
  if (isDragging_ && (flags & MouseFlags::NoModifier)) delete_info();
  isDragging_ = true;
  process_info(x, y, false);
  RenderTrace::callingRender("ConsultListener::drag_proc()");
  consult_.render();
  consult_.store(false);
}

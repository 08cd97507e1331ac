/*
 * Turns left-button events into a new work-area box. Drag events redraw a temporary point or
 * frame, and each plain left release goes through process_info, which writes one corner straight
 * into the shared domain_. The box being picked is therefore already the live one, and previous_
 * is the copy that undoes it. isStartingPoint_ says which corner is being picked; button_proc
 * changes it only after process_info has read it.
 */
#include "plot/WorkAreaListener.h"

#include <iostream>
#include <sstream>
#include <utility>

#include "helia/Debug.h"
#include "results/CurrentStateSpeed.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "settings/InfoMessage.h"
#include "settings/NotifierInserterControl.h"
#include "graphutil/RenderTrace.h"
#include "helia/ErrorLines.h"
#include "plot/PlotChannels.h"

// previous_ copies *domain_, so domain_ must stay declared before it in the class.
WorkAreaListener::WorkAreaListener(plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode,
                                   WorkAreaNotifier<2>& notifier)
    : scene_(scene), map_(map), notifier_(notifier), mode_(mode), workArea_(&notifier.workArea_),
      domain_(&notifier.workArea_.domain_), previous_(*domain_) {}

void WorkAreaListener::set_point(double x, double y, DVec2& out) {
  if (mode_ != InputMode::Mouse) {
    out = CurrentStateSpeed<2>::currentStateSpeed().state_;
    return;
  }
  applyInverseMapping(map_, x, y);
  out[0] = x;
  out[1] = y;
}

void WorkAreaListener::delete_info() {
  if (scene_.is_empty()) return;
  // A copy, so that the argument of del_last does not refer into the list it shortens.
  plenar::GeomObj const last = scene_.list().back();
  scene_.del_last(last);
}

void WorkAreaListener::echoCommand() const {
  std::ostringstream os;
  os << "-at points: " << domain_->lower_ << ' ' << domain_->upper_ << '\n';
  writeEcho(os.str());
  InfoMessage::display_message(os.str());
}

// Swaps axis by axis: corners (3, 1) and (1, 4) become (1, 1) and (3, 4). The lower corner is then
// a point that was not clicked, so the point stored last in the scene is replaced. A temporary
// frame must already be gone, or delete_info would take that instead.
void WorkAreaListener::flipIfNecessary() {
  bool swapped = false;
  for (std::size_t i = 0; i < 2; ++i) {
    if (domain_->lower_[i] > domain_->upper_[i]) {
      std::swap(domain_->lower_[i], domain_->upper_[i]);
      swapped = true;
    }
  }
  if (swapped) {
    delete_info();
    workArea_->informativePoint_.make();
    workArea_->informativePoint_.addTo(scene_, false);
  }
}

bool WorkAreaListener::acceptable() const {
  Domain<2> const& initial = workArea_->initialDomain_;
  DVec2 const& lo = domain_->lower_;
  DVec2 const& up = domain_->upper_;
  // Written as a negated conjunction so that a NaN coordinate is refused as well.
  if (!(lo[0] < up[0] && lo[1] < up[1])) return false;  // empty (or not ordered)
  bool allInside = true;
  for (double x : {lo[0], up[0]})
    for (double y : {lo[1], up[1]}) allInside = allInside && initial.inside(VecMat::makeVector(x, y));
  // A triangular view leaves out the upper-right corner, which may be outside.
  return allInside || initial.display_shape(lo, up) == Shape::Triangular;
}

void WorkAreaListener::process_info(double x, double y, bool keep) {
  bool const debug = Debug::debugging(PlotChannels::workAreaListener);
  if (isStartingPoint_) {
    set_point(x, y, domain_->lower_);
    if (debug) std::cerr << "startingPoint = " << domain_->lower_ << '\n';
    workArea_->informativePoint_.make();
    workArea_->informativePoint_.draw(scene_, keep);
    return;
  }
  set_point(x, y, domain_->upper_);
  // Ordering waits for the release. If a drag from (3, 1) to (1, 4) were ordered at once, the
  // lower corner would become (1, 1), and dragging on to (5, 4) would start from there and not
  // from the click.
  if (keep) flipIfNecessary();
  workArea_->update_shape();
  if (debug)
    std::cerr << "startingPoint = " << domain_->lower_ << "\nendingPoint = " << domain_->upper_
              << "\nshape = " << EnumIO<Shape>::enum_names().at(static_cast<std::size_t>(domain_->shape_)) << '\n';
  workArea_->informativeFrame_.make();
  workArea_->informativeFrame_.addTo(scene_, keep);
}

void WorkAreaListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  bool const press = flags & Press;
  if (Debug::debugging(PlotChannels::workAreaListener))
    std::cerr << "WorkAreaListener::button_proc():" << (press ? " plenar::BUTTON_PRESS" : " plenar::BUTTON_RELEASE")
              << ", isDragging_ = " << std::boolalpha << isDragging_ << ", isStartingPoint_ = " << isStartingPoint_
              << '\n';
  if (press) {
    // A drag flag left over from the first corner would make the release of a plain second click
    // delete the starting point.
    isDragging_ = false;
    // The second press finds the lower corner already overwritten, so only the first may save the
    // box.
    if (isStartingPoint_) previous_ = *domain_;
    return;
  }
  if (isDragging_ && (flags & NoModifier)) delete_info();
  process_info(x, y, true);
  if (isStartingPoint_) {
    // Collapses the box to the picked point, so that the old upper corner does not linger until
    // the second pick.
    set_point(x, y, domain_->upper_);
    isStartingPoint_ = false;
    return;
  }
  if (!acceptable()) {
    ErrorLines::warning("WorkAreaListener::button_proc(): the box ", domain_->lower_, " - ", domain_->upper_,
                        " is empty or has a corner outside the domain; keeping the previous box\n");
    *domain_ = previous_;
    // Takes out the frame that process_info has just added for the refused box.
    delete_info();
    isStartingPoint_ = true;
    return;
  }
  echoCommand();
  RenderTrace::callingRender("WorkAreaListener::button_proc()");
  workArea_->informativeFrame_.render();
  {
    // The echo replays the box; the corner settings write no journal lines.
    NotifierInserterPause const pause;
    notifier_.notify();
  }
  workArea_->informativeFrame_.store(true);
  performInsertionIfNeeded();
  isStartingPoint_ = true;
}

void WorkAreaListener::drag_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!(flags & LeftButton)) return;
  if (Debug::debugging(PlotChannels::workAreaListener))
    std::cerr << "WorkAreaListener::drag_proc(): isDragging_ = " << std::boolalpha << isDragging_ << '\n';
  if (isDragging_ && (flags & NoModifier)) delete_info();
  isDragging_ = true;
  process_info(x, y, false);
  RenderTrace::callingRender("WorkAreaListener::drag_proc()");
  scene_.render();
}

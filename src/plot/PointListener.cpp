/*
 * Turns mouse events into results through one sequence: set the point, echo it if kept, make the
 * result, then draw and store it. Drag steps and the release that ends a drag run the sequence at
 * once, while a plain click hands it to idleProc. Between these calls the state lives in keep_,
 * isDragging_ and the shared point_, so the point and keep_ must be set before process_info()
 * runs.
 */
#include "plot/PointListener.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <typeinfo>

#include "helia/Debug.h"
#include "kestra/GUI.h"
#include "results/CurrentStateSpeed.h"
#include "results/StateSlots.h"
#include "plot/applyInverseMapping.h"
#include "settings/InfoMessage.h"
#include "results/CommandLineHook.h"
#include "graphutil/RenderTrace.h"
#include "helia/ExceptionText.h"
#include "plot/PlotChannels.h"

// Only the address of the list is kept, so the caller's list must outlive the listener.
PointListener::PointListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map, DVec2& point,
                             InputMode const& mode, Result& result)
    : scenes_(&scenes), map_(map), point_(point), mode_(mode), result_(result) {}

// scenes_ points into this object here, so a memberwise copy would still refer to the original's
// list.
PointListener::PointListener(plenar::SourceScene& scene, plenar::Map const& map, DVec2& point,
                             InputMode const& mode, Result& result)
    : ownScenes_(scene), scenes_(&ownScenes_), map_(map), point_(point), mode_(mode), result_(result) {}

void PointListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  bool const press = flags & Press;
  if (Debug::debugging(PlotChannels::pointListener))
    std::cerr << "PointListener::button_proc():\n"
              << (press ? " plenar::BUTTON_PRESS" : " plenar::BUTTON_RELEASE") << ", isDragging_ = " << std::boolalpha
              << isDragging_ << "\n, keep_ = " << keep_ << '\n';
  if (press) {
    isDragging_ = false;
    return;
  }
  // The last temporary drag picture goes before the kept one is added.
  if (isDragging_ && (flags & NoModifier)) delete_info();
  set_point(x, y);
  keep_ = true;
  if (isDragging_)
    process_info();
  else
    idle_process();
}

void PointListener::drag_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!(flags & LeftButton)) return;
  if (Debug::debugging(PlotChannels::pointListener))
    std::cerr << "PointListener::drag_proc(): isDragging_ = " << std::boolalpha << isDragging_ << '\n';
  // The first step of a drag has no picture of its own to remove; without the isDragging_ test it
  // would delete an earlier result's.
  if (isDragging_ && (flags & NoModifier)) delete_info();
  isDragging_ = true;
  keep_ = false;
  set_point(x, y);
  process_info();
}

void PointListener::process_info(double x, double y, bool keep) {
  set_point(x, y);
  keep_ = keep;
  process_info();
}

// The echo precedes make(), so the command is already written if the computation throws.
void PointListener::process_info() {
  echo_if_kept();
  result_.make();
  show_and_store();
}

// The skip request is used up by one kept click; drag steps leave it pending.
void PointListener::echo_if_kept() {
  if (!keep_) return;
  if (skipEcho_)
    skipEcho_ = false;
  else
    echoCommand();
}

void PointListener::show_and_store() {
  result_.addTo(*scenes_, keep_);
  RenderTrace::callingRender("PointListener::button_proc()");
  result_.render();
  result_.store(keep_);
  if (keep_) performInsertionIfNeeded();
}

void PointListener::delete_info() { scenes_->del_last(); }

void PointListener::set_point(double x, double y) {
  // Outside mouse mode x and y are ignored and the current state is taken instead.
  if (mode_ != InputMode::Mouse) {
    point_ = CurrentStateSpeed<2>::currentStateSpeed().state_;
  } else {
    applyInverseMapping(map_, x, y);
    // The pick computes on the point its echo writes (at the stream's
    // default precision), so that the journal replays to the same results:
    // a closest point searched from the clicked point and from its echo
    // could otherwise differ in the last digit of the key it is stored under.
    std::ostringstream os;
    // With the default six significant digits, 0.123456789 becomes 0.123457, and that is the value
    // computed with.
    os << x << ' ' << y;
    std::istringstream is(os.str());
    is >> point_[0] >> point_[1];
  }
  // The echo prints this copy, so later writes to the shared point_ cannot alter the line.
  actual_point_ = point_;
  StateSlots::wrote(point_, "PointListener");
}

void PointListener::echoCommand() const {
  std::ostringstream os;
  os << "-at point: " << actual_point_[0] << ' ' << actual_point_[1] << '\n';
  writeEcho(os.str());
  InfoMessage::display_message(os.str());
}

// The cursor leaves its waiting state first, because idleProc takes a waiting cursor to mean that
// its first round is over.
void PointListener::idle_process() {
  cursorContinue();
  plenar::GUI::add_idle(idleProc, this);
}

namespace {
// Restores the cursor and removes the idle callback when it goes.
class IdleEnd {
public:
  explicit IdleEnd(PointListener& l) : l_(l) {}
  ~IdleEnd() {
    // An exception leaving a destructor would end the program; caught here, it also cannot keep
    // the callback from being removed.
    try {
      l_.cursorContinue();
    } catch (std::exception const& e) {
      CommandLineHook::error(describe(e));
    }
    plenar::GUI::remove_idle(idleProc, &l_);
  }
  // A copy would restore the cursor and remove the callback a second time.
  IdleEnd(IdleEnd const&) = delete;
  IdleEnd& operator=(IdleEnd const&) = delete;

private:
  PointListener& l_;
};
}  // namespace

void idleProc(void* data) {
  auto& listener = *static_cast<PointListener*>(data);
  try {
    bool const waiting = listener.isCursorWaiting();
    if (Debug::debugging(PlotChannels::pointListener))
      std::cerr << "PointListener: in doProc() isCursorWaiting = " << std::boolalpha << waiting << '\n';
    if (!waiting) {
      listener.cursorWait();
      return;
    }
    // Built before the work starts, so its destructor also runs when process_info() throws, ahead
    // of the handler below.
    IdleEnd const end(listener);
    listener.process_info();
  } catch (std::exception const& e) {
    // Nothing may leave the event loop's callback: reported like a command,
    // and the callback is not called again.
    CommandLineHook::error(describe(e));
    // Needed for a failure before IdleEnd exists, such as one in cursorWait().
    plenar::GUI::remove_idle(idleProc, data);
  }
}

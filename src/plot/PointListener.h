#pragma once
// The listener that picks one state with the mouse and makes, draws and
// stores the result that belongs to it (a Hugoniot locus at the state, for
// instance).
//
// A kept click is echoed as "-at point: x y", which replays as the arming
// command's " at point" form. A plain click is processed two idle callbacks
// after the release, so that the wait cursor is on screen while the result
// is computed; a drag processes every step at once with a temporary picture.
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plot/CompactListener2d.h"
#include "results/Result.h"
#include "settings/AppEnums.h"

class PointListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  PointListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map, DVec2& point,
                InputMode const& mode, Result& result);
  PointListener(plenar::SourceScene& scene, plenar::Map const& map, DVec2& point, InputMode const& mode,
                Result& result);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info() override;
  void process_info(double x, double y, bool keep) override;
  void delete_info() override;
  void set_point(double x, double y) override;
  void echoCommand() const override;

  // Defers the processing of a click to the event loop's idle callbacks.
  void idle_process();

  // The next kept click is processed without its echo line: a listener
  // that passes a click on to this one and writes the complete command line
  // of it itself calls this first.
  void skipNextEcho() { skipEcho_ = true; }

  plenar::Map const& map() const { return map_; }
  InputMode const& inputMode() const { return mode_; }
  DVec2 const& actualPoint() const { return actual_point_; }

protected:
  // The echo of a kept click, unless skipNextEcho() asked to leave it out.
  void echo_if_kept();
  // The steps after make(): the picture goes to every scene (kept with
  // keep_), the scenes are rendered, the result is stored and, when kept,
  // saved automatically.
  void show_and_store();

  plenar::SourceSceneRefList ownScenes_;
  plenar::SourceSceneRefList const* scenes_;
  plenar::Map const& map_;
  DVec2& point_;
  InputMode const& mode_;
  Result& result_;
  DVec2 actual_point_;
  bool isDragging_ = false;
  bool keep_ = false;
  bool skipEcho_ = false;
};

// The idle callback of a deferred click: the first call shows the wait
// cursor, the second processes the click, restores the cursor and removes
// itself, whatever the processing does.
void idleProc(void* listener);

// The mouse event flags of the graphics windows.
namespace MouseFlags {
constexpr unsigned NoModifier = 0x1;
constexpr unsigned Shift = 0xe;
constexpr unsigned Control = 0x30;
constexpr unsigned Alt = 0x40;
constexpr unsigned LeftButton = 0x80;
constexpr unsigned Press = 0x400;
constexpr unsigned Release = 0x800;
constexpr unsigned Drag = 0x1000;
// A left-button event without modifier keys.
inline bool plainLeft(unsigned flags) { return (flags & (LeftButton | NoModifier)) == (LeftButton | NoModifier); }
}  // namespace MouseFlags

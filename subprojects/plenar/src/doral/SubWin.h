#pragma once
// A view inside a multi-window: it occupies a rectangle of the window,
// draws itself with the window's drawing target and receives the events
// that fall into its rectangle, in the rectangle's own device-normalised
// coordinates. Making a sub-window attaches it to its window, destroying it
// detaches it.
#include "Bounds2d.h"

#include <iosfwd>

namespace plenar {

class MultiWin;

class SubWin {
public:
  SubWin(MultiWin& owner, const Bounds2d& placement);
  virtual ~SubWin();
  SubWin(const SubWin&) = delete;
  SubWin& operator=(const SubWin&) = delete;

  // Sets the transformation up for the bounds held.
  virtual void setTrans() = 0;
  // Draws the sub-window's contents (with owner().prims()).
  virtual void repaint_proc() = 0;
  virtual void pre_repaint() = 0;
  virtual void post_repaint() = 0;
  virtual void button_event_proc(unsigned flags, double x, double y) = 0;
  virtual void drag_event_proc(unsigned flags, double x, double y) = 0;
  virtual void keyboard_event_proc(int key, double x, double y) = 0;
  virtual void topkey_event_proc(int key, double x, double y) = 0;
  virtual void leftkey_event_proc(int key, double x, double y) = 0;
  virtual void rightkey_event_proc(int key, double x, double y) = 0;

  // pre_repaint, repaint_proc, post_repaint while the window is showing;
  // nothing while it is hidden.
  void render();
  void debug_print(std::ostream& os) const;

  MultiWin& owner() const { return owner_; }

protected:
  // What a drag does in a sub-window, by the buttons and modifiers held:
  // with Ctrl (without Alt or Meta) the left button pans, the middle zooms
  // and any other rotates; with Alt or Meta the left button rotates when
  // Ctrl is held too and zooms otherwise; everything else is passed on.
  enum class Gesture { Pass, Pan, Zoom, Rotate };
  static Gesture gesture(unsigned flags);
  // Whether a press or release starts or ends a gesture (Ctrl, Alt or Meta
  // held) rather than going to the world-level hook.
  static bool gesturing(unsigned flags);
  // Distance of a device-normalised point from the centre, at least 1e-6.
  static double radius(double x, double y);

  MultiWin& owner_;
};

}  // namespace plenar

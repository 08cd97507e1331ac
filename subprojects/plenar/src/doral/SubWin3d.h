#pragma once
// A 3-D sub-window: a world box shown through its own 3-D transformation,
// with the pan, zoom and rotate gestures of a graphics window; every other
// event goes, in world coordinates, to its world-level hooks and from there
// to its listener. A concrete sub-window derives from it and draws in
// repaint_proc.
#include "Bounds3d.h"
#include "GuiListener3d.h"
#include "SubWin.h"
#include "Trans3d.h"

namespace plenar {

class SubWin3d : public SubWin {
public:
  SubWin3d(MultiWin& owner, const Bounds2d& placement);

  void setTrans() override;
  // Applies the transformation to the GL matrices.
  void pre_repaint() override;
  void post_repaint() override {}
  void button_event_proc(unsigned flags, double x, double y) override;
  void drag_event_proc(unsigned flags, double x, double y) override;
  void keyboard_event_proc(int key, double x, double y) override;
  void topkey_event_proc(int key, double x, double y) override;
  void leftkey_event_proc(int key, double x, double y) override;
  // Home brings this sub-window's view back; other keys go on.
  void rightkey_event_proc(int key, double x, double y) override;

  // Stores the bounds; while the window is showing the transformation takes
  // them at once, otherwise at the window's next set-up.
  virtual void bounds(const Bounds3d& b);
  // The bounds the transformation holds.
  virtual Bounds3d bounds() const;
  // World-level hooks: passed on to the listener when one is set.
  virtual void button_proc(unsigned flags, double x, double y, double z);
  virtual void drag_proc(unsigned flags, double x, double y, double z);
  virtual void keyboard_proc(int key, double x, double y, double z);
  virtual void topkey_proc(int key, double x, double y, double z);
  virtual void leftkey_proc(int key, double x, double y, double z);
  virtual void rightkey_proc(int key, double x, double y, double z);

  Trans3d& trans() { return trans_; }
  const Trans3d& trans() const { return trans_; }

  GuiListener3d* listener_ = nullptr;  // not owned

protected:
  Trans3d trans_;
  Bounds3d bounds_{-1, -1, -1, 1, 1, 1};
  double x0_ = 0, y0_ = 0, r0_ = 1;
};

}  // namespace plenar

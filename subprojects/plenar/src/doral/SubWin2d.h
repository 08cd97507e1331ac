#pragma once
// A 2-D sub-window: a world rectangle shown through its own 2-D
// transformation, with the pan, zoom and rotate gestures of a graphics
// window; every other event goes, in world coordinates, to its world-level
// hooks and from there to its listener. A concrete sub-window derives from
// it and draws in repaint_proc.
#include "Bounds2d.h"
#include "GuiListener2d.h"
#include "SubWin.h"
#include "Trans2d.h"

namespace plenar {

class SubWin2d : public SubWin {
public:
  SubWin2d(MultiWin& owner, const Bounds2d& placement);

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
  virtual void bounds(const Bounds2d& b);
  // The bounds the transformation holds.
  virtual Bounds2d bounds() const;
  // World-level hooks: passed on to the listener when one is set.
  virtual void button_proc(unsigned flags, double x, double y);
  virtual void drag_proc(unsigned flags, double x, double y);
  virtual void keyboard_proc(int key, double x, double y);
  virtual void topkey_proc(int key, double x, double y);
  virtual void leftkey_proc(int key, double x, double y);
  virtual void rightkey_proc(int key, double x, double y);

  Trans2d& trans() { return trans_; }
  const Trans2d& trans() const { return trans_; }

  GuiListener2d* listener_ = nullptr;  // not owned

protected:
  Trans2d trans_{0, 0};
  Bounds2d bounds_{-1, -1, 1, 1};
  double x0_ = 0, y0_ = 0, r0_ = 1, angle0_ = 0;
};

}  // namespace plenar

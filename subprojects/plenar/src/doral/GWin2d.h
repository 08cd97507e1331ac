#pragma once
// A 2-D graphics window: shows a world region through its transformation,
// pans, zooms and rotates with Ctrl or Alt drags, and hands every other mouse
// and key event, in world coordinates, to its listener.
#include "Bounds2d.h"
#include "GWin.h"
#include "GuiListener2d.h"
#include "Trans2d.h"

namespace plenar {

class GWin2d : public GWin {
public:
  // The offsets move the world region within the view (the plots leave room
  // for axis labels with them).
  GWin2d(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w, unsigned h,
         double offset_x = 0, double offset_y = 0);

  // Shows the window and brings the view back to its home position, on
  // every call.
  void show() override;
  void pre_repaint() override;
  void button_event_proc(unsigned buttons, int x, int y) override;
  void drag_event_proc(unsigned buttons, int x, int y) override;
  void keyboard_event_proc(int key, int x, int y) override;
  void topkey_event_proc(int key, int x, int y) override;
  void leftkey_event_proc(int key, int x, int y) override;
  void rightkey_event_proc(int key, int x, int y) override;
  void setupScaling() override;

  // Stores the bounds; while showing, sets the view up for them.
  virtual void bounds(const Bounds2d& b);
  // The bounds of the last set-up.
  virtual const Bounds2d& bounds() const;
  // World-level procs: passed on to the listener when one is set.
  virtual void button_proc(unsigned buttons, double x, double y);
  virtual void drag_proc(unsigned buttons, double x, double y);
  virtual void keyboard_proc(int key, double x, double y);
  virtual void topkey_proc(int key, double x, double y);
  virtual void leftkey_proc(int key, double x, double y);
  virtual void rightkey_proc(int key, double x, double y);

  void home();
  Trans2d& trans() { return trans_; }
  const Trans2d& trans() const { return trans_; }


  GuiListener2d* listener_ = nullptr;

protected:
  Bounds2d bounds_{-1, -1, 1, 1};
  double x0_ = 0, y0_ = 0, r0_ = 1, angle0_ = 0;
  Trans2d trans_;
};

// Connects a window and its listener (both pointers).
void connect(GWin2d& win, GuiListener2d& listener);

}  // namespace plenar

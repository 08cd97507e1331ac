#pragma once
// A graphics window whose drawing area is divided into independent views,
// the sub-windows. Each sub-window has its own 2-D or 3-D transformation,
// draws with the window's drawing target inside its own rectangle, and gets
// the mouse and key events that fall into that rectangle. The window draws
// a frame round every sub-window and saves the whole picture as one file.
//
// The window does not own its sub-windows: a sub-window attaches itself when
// it is made and detaches itself when it is destroyed, and the window must
// outlive it. Attachment order is both the drawing order and the order in
// which overlapping rectangles compete for events.
#include "GWin.h"
#include "PlacedSubWin.h"
#include "Trans2d.h"

#include <iosfwd>
#include <list>
#include <string>

namespace plenar {

class MultiWin : public GWin {
public:
  MultiWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
           unsigned h);

  // Shows the window, then sets it up afresh (setupScaling).
  void show() override;
  void debug_print(std::ostream& os) const override;
  // The frames of the placements, then each sub-window in its own viewport.
  void repaint_proc() override;
  // The raster follows the canvas; every placement's viewport follows it.
  void pre_resize() override;
  // Pixel-level events go to the first placement (in attachment order)
  // whose viewport holds the point, in that viewport's device-normalised
  // coordinates; a point outside every placement goes to the window's own
  // world-level hook.
  void button_event_proc(unsigned flags, int x, int y) override;
  void drag_event_proc(unsigned flags, int x, int y) override;
  void keyboard_event_proc(int key, int x, int y) override;
  void topkey_event_proc(int key, int x, int y) override;
  void leftkey_event_proc(int key, int x, int y) override;
  void rightkey_event_proc(int key, int x, int y) override;
  // A square drawing area whose world is its device-normalised square; then
  // every sub-window sets up its transformation, and the window draws.
  void setupScaling() override;

  // World-level hooks for the points outside every sub-window: they do
  // nothing here.
  virtual void button_proc(unsigned flags, double x, double y);
  virtual void drag_proc(unsigned flags, double x, double y);
  virtual void keyboard_proc(int key, double x, double y);
  virtual void topkey_proc(int key, double x, double y);
  virtual void leftkey_proc(int key, double x, double y);
  virtual void rightkey_proc(int key, double x, double y);

  // Appends a placement of sub_win; returns it.
  PlacedSubWin& attach(SubWin* sub_win, const Bounds2d& placement);
  // Removes every placement of sub_win.
  void detach(const SubWin* sub_win);
  // The rectangle of a placement in canvas pixels, through the raster's
  // viewport: corners ordered, values truncated toward zero.
  Viewport dc_location(const Bounds2d& placement) const;

  const std::list<PlacedSubWin>& placements() const { return placements_; }
  const Trans2d& trans() const { return trans_; }

private:
  // The first placement whose viewport holds the pixel, with the pixel in
  // its device-normalised coordinates; null (and the pixel in the raster's
  // device-normalised coordinates) when there is none.
  const PlacedSubWin* locate(int x, int y, double& u, double& v) const;
  // One event (a button word or a key): to the hook sub of the sub-window
  // under the pixel, or to the window's own hook own.
  template <class Code>
  void dispatch(Code code, int x, int y, void (SubWin::*sub)(Code, double, double),
                void (MultiWin::*own)(Code, double, double));
  // The window's transformation: the identity over [-1, 1]^2.
  void identity();

  std::list<PlacedSubWin> placements_;
  Trans2d trans_{0, 0};
};

}  // namespace plenar

#pragma once
// A frame holding an OpenGL canvas and, above it, an optional one-row panel
// of widgets. The canvas window is a set of hooks (repaint, resize and event
// procs) that do nothing here; the graphics windows override them.
#include "Canvas.h"
#include "Frame.h"
#include "Panel.h"

#include <FL/Fl_Group.H>

#include <iosfwd>
#include <memory>

namespace plenar {

class CanvasWin : public Frame {
public:
  // w x h is the canvas size; the window is w x (panel_height + h).
  CanvasWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
            unsigned h);
  ~CanvasWin() override;

  void show() override;
  void hide() override;
  void resize(unsigned x, unsigned y, unsigned w, unsigned h) override;
  void do_fit(unsigned w, unsigned h) override;
  // The width the window has once shown: its own, or its settings panel's
  // when that is wider (the panel is laid out here if it is not yet).
  unsigned fittedWidth();

  virtual void debug_print(std::ostream& os) const;
  virtual void repaint_proc() {}
  virtual void resize_proc() {}
  virtual void pre_repaint();
  virtual void post_repaint();
  virtual void pre_resize() {}
  virtual void post_resize() {}
  virtual void button_event_proc(unsigned buttons, int x, int y);
  virtual void drag_event_proc(unsigned buttons, int x, int y);
  virtual void keyboard_event_proc(int key, int x, int y);
  virtual void topkey_event_proc(int key, int x, int y);
  virtual void leftkey_event_proc(int key, int x, int y);
  virtual void rightkey_event_proc(int key, int x, int y);
  virtual void setupScaling() = 0;

  // Redraws at once, outside FLTK's drawing cycle, when the window is showing.
  void render();
  // Throws std::logic_error when the window has no panel.
  Panel& panel();
  bool hasPanel() const { return panel_ != nullptr; }
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  unsigned panelHeight() const { return panelHeight_; }
  unsigned canvasHeight() const { return canvasHeight_; }
  Fl_Group& panelGroup() { return panelGroup_; }

private:
  Fl_Group panelGroup_;
  std::shared_ptr<Panel> panel_;
  Canvas canvas_;
  unsigned panelHeight_;
  unsigned canvasHeight_;
};

}  // namespace plenar

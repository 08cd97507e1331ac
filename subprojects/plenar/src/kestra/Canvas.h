#pragma once
// The OpenGL drawing surface of a canvas window, with its double-buffering
// state and a stack on which an interaction saves that state for a while.
#include "GLWindow.h"

#include <stack>

namespace plenar {

class Canvas : public GLWindow {
public:
  enum DoubleBuffering : int { Off = 0, On = 1, Push = 2, Pop = 3 };

  Canvas(CanvasWin& win, unsigned x, unsigned y, unsigned w, unsigned h);

  void show() override;
  void hide() override;
  virtual void resize(unsigned x, unsigned y, unsigned w, unsigned h);
  virtual bool showing() const;

  int x() const { return Fl_Gl_Window::x(); }
  int y() const { return Fl_Gl_Window::y(); }
  // Size in pixels.
  unsigned width() const;
  unsigned height() const;
  void init_sizes() { Fl_Gl_Window::init_sizes(); }

  // Shows the canvas (a second time if the first did not take) and makes its
  // GL context current. Without a window on the screen (no display, or the
  // canvas window not shown) no context is made current and the answer is
  // false: drawing is then skipped.
  bool make_current();
  // Whether the canvas has a GL context on a window of the screen.
  bool drawable() const;
  void swap_buffers();
  void double_buffering(DoubleBuffering m);
  bool double_buffering() const { return doubleBuffering_; }

private:
  bool doubleBuffering_ = true;
  std::stack<bool> states_;
};

}  // namespace plenar

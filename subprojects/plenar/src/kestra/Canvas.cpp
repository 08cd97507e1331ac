/*
 * Manages when the OpenGL surface is on the screen, which buffer is drawn to and when the buffers
 * are swapped. Drawing starts with make_current(), which shows the canvas if needed and picks the
 * buffer; swap_buffers() ends it. The double-buffering flag steers both, and Push and Pop save and
 * restore it around an interaction.
 */
#include "Canvas.h"

#include "CanvasWin.h"
#include "GUI.h"

#include <FL/gl.h>

namespace plenar {

Canvas::Canvas(CanvasWin& win, unsigned x, unsigned y, unsigned w, unsigned h) : GLWindow(win, x, y, w, h) {
  end();
  win.add(this);
  win.resizable(this);
  // Gives a Pop without an earlier Push a value to restore.
  states_.push(true);
}

// FLTK builds a child window with its visible flag set, so a canvas counts
// as showing only once it also has its window on the screen.
void Canvas::show() {
  if ((showing() && shown()) || !GUI::hasDisplay()) return;
  Fl_Gl_Window::show();
  take_focus();
}

void Canvas::hide() {
  if (showing()) Fl_Gl_Window::hide();
}

void Canvas::resize(unsigned x, unsigned y, unsigned w, unsigned h) {
  Fl_Gl_Window::resize(int(x), int(y), int(w), int(h));
}

bool Canvas::showing() const { return visible() != 0; }

// FLTK sizes are in its own units; the scaled result is cut to whole pixels, so 301 at a ratio of
// 1.5 gives 451.
unsigned Canvas::width() const { return unsigned(float(w()) * pixelRatioX()); }
unsigned Canvas::height() const { return unsigned(float(h()) * pixelRatioY()); }

bool Canvas::drawable() const {
  // FLTK's shown() and context() are not const.
  auto* self = const_cast<Canvas*>(this);
  return GUI::hasDisplay() && showing() && self->shown() && self->context() != nullptr;
}

bool Canvas::make_current() {
  show();
  if (!showing() || !shown()) show();
  if (!showing() || !shown() || !GUI::hasDisplay()) return false;
  Fl_Gl_Window::make_current();
  if (context() == nullptr) return false;
  // Without double buffering, drawing goes straight to the front buffer, except inside the draw
  // cycle.
  glDrawBuffer(doubleBuffering_ || inDrawCycle_ ? GL_BACK : GL_FRONT);
  return true;
}

void Canvas::swap_buffers() {
  if (!doubleBuffering_) return;
  // Another context may be current by now, and without one of its own the canvas has nothing to
  // swap.
  if (!make_current()) return;
  Fl_Gl_Window::swap_buffers();
  glFlush();
}

void Canvas::double_buffering(DoubleBuffering m) {
  switch (m) {
    case Off:
      doubleBuffering_ = false;
      break;
    case Push:
      // Push saves the flag without changing it: On, Push, Off, Pop ends with On again.
      states_.push(doubleBuffering_);
      break;
    case Pop:
      // On an empty stack Pop keeps the current flag, since top() would be undefined there.
      if (!states_.empty()) {
        doubleBuffering_ = states_.top();
        states_.pop();
      }
      break;
    default:
      doubleBuffering_ = true;
      break;
  }
}

}  // namespace plenar

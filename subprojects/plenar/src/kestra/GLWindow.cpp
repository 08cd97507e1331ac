/*
 * Connects an FLTK OpenGL window to a CanvasWin. handle() scales the pointer position by ratios
 * set in the constructor and passes it on with a button set or key code. draw() prepares the
 * scaling when needed, makes the canvas current and then runs the repaint.
 */
#include "GLWindow.h"

#include "Buttons.h"
#include "CanvasWin.h"
#include "GUI.h"

#include <FL/Fl.H>

namespace plenar {

GLWindow::GLWindow(CanvasWin& win, unsigned x, unsigned y, unsigned w, unsigned h)
    : Fl_Gl_Window(int(x), int(y), int(w), int(h)), canvasWin_(&win) {
  mode(FL_RGB8 | FL_DOUBLE | FL_ALPHA | FL_DEPTH);
  if (GUI::hasDisplay()) screen_ = Fl::screen_num(0, 0);
  screenScale_ = GUI::screenScale(screen_);
  // FLTK 1.3 does not scale screens on X11: a pixel is a unit there, and a
  // scale set for a screen is taken as its number of pixels per unit.
  if (screenScale_ > 1.0f) {
    // A ratio reported by FLTK wins over the stored scale: at scale 2 and width 400, pixel_w() of
    // 600 gives 1.5, while 400 gives 2. The test for w > 0 also prevents a division by zero.
    pixelRatioX_ = w > 0 && pixel_w() != int(w) ? float(pixel_w()) / float(w) : screenScale_;
    pixelRatioY_ = h > 0 && pixel_h() != int(h) ? float(pixel_h()) / float(h) : screenScale_;
  }
}

unsigned GLWindow::get_button(int event) {
  unsigned buttons = 0;
  switch (event) {
    case FL_PUSH:
      buttons = BUTTON_PRESS;
      break;
    case FL_DRAG:
      buttons = BUTTON_DRAG;
      break;
    case FL_RELEASE:
      buttons = BUTTON_RELEASE;
      // On release the event state no longer holds the button that was let go, so it is taken from
      // the event key.
      switch (Fl::event_key()) {
        case FL_Button + 1:
          buttons |= BUTTON_SELECT;
          break;
        case FL_Button + 2:
          buttons |= BUTTON_ADJUST;
          break;
        case FL_Button + 3:
          buttons |= BUTTON_MENU;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  const int state = Fl::event_state();
  if (state & FL_BUTTON1) buttons |= BUTTON_SELECT;
  if (state & FL_BUTTON2) buttons |= BUTTON_ADJUST;
  if (state & FL_BUTTON3) buttons |= BUTTON_MENU;
  if (state & FL_SHIFT) buttons |= BUTTON_SHIFT;
  if (state & FL_CTRL) buttons |= BUTTON_CTRL;
  if (state & (FL_ALT | FL_META)) buttons |= BUTTON_META;
  if (!(state & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) buttons |= BUTTON_NO_MODIFIER;
  return buttons;
}

int GLWindow::handle(int event) {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      // Accepting focus is what makes FLTK send key events here.
      return 1;
    default:
      break;
  }
  // The cast truncates: 101 at ratio 1.5 becomes 151.
  const int x = int(float(Fl::event_x()) * pixelRatioX_);
  const int y = int(float(Fl::event_y()) * pixelRatioY_);
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
      canvasWin_->button_event_proc(get_button(event), x, y);
      return 1;
    case FL_DRAG:
      canvasWin_->drag_event_proc(get_button(event), x, y);
      return 1;
    case FL_KEYDOWN:
    case FL_SHORTCUT: {
      const int k = Fl::event_key();
      // The ranges leave gaps: 0xFF51 goes to the right keys, but 0xFF0D fits no range and reaches
      // keyboard_event_proc().
      if (k <= 0xFF)
        canvasWin_->leftkey_event_proc(k, x, y);
      else if ((k >= 0xFF50 && k <= 0xFF57) || (k >= 0xFF80 && k <= 0xFFBD))
        canvasWin_->rightkey_event_proc(k, x, y);
      else if (k >= 0xFFBE && k <= 0xFFE0)
        canvasWin_->topkey_event_proc(k, x, y);
      else
        canvasWin_->keyboard_event_proc(k, x, y);
      return 1;
    }
    default:
      return Fl_Gl_Window::handle(event);
  }
}

void GLWindow::draw() {
  inDrawCycle_ = true;
  // Clears the flag even when a repaint throws.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inDrawCycle_};
  // FLTK resets valid() after a resize or for a new context, so scaling is redone only then.
  if (!valid()) {
    canvasWin_->setupScaling();
    valid(1);
  }
  canvasWin_->canvas().make_current();
  canvasWin_->pre_repaint();
  canvasWin_->repaint_proc();
}

}  // namespace plenar

/*
 * Sorts FLTK events into the window's event procs by button, drag and key range, passing the
 * pointer position along; other events go to Fl_Box.
 */
#include "JPEGBox.h"

#include "GLWindow.h"
#include "JPEGWin.h"

#include <FL/Fl.H>

namespace plenar {

JPEGBox::JPEGBox(JPEGWin& window, int x, int y, int w, int h) : Fl_Box(x, y, w, h), window_(window) {}

unsigned JPEGBox::get_button(int event) { return GLWindow::get_button(event); }

int JPEGBox::handle(int event) {
  const int x = Fl::event_x(), y = Fl::event_y();
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
      window_.button_event_proc(get_button(event), x, y);
      // Accepting the push is what makes FLTK send the drags and the release here.
      return 1;
    case FL_DRAG:
      window_.drag_event_proc(get_button(event), x, y);
      return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
      // Taking the focus lets key events reach the box.
      return 1;
    case FL_KEYDOWN:
    case FL_SHORTCUT: {
      const int k = Fl::event_key();
      // FL_Left, 0xFF51, goes to rightkey_event_proc; Escape, 0xFF1B, fits no range and goes to
      // keyboard_event_proc.
      if (k <= 0xFF)
        window_.leftkey_event_proc(k, x, y);
      else if ((k >= 0xFF50 && k <= 0xFF57) || (k >= 0xFF80 && k <= 0xFFBD))
        window_.rightkey_event_proc(k, x, y);
      else if (k >= 0xFFBE && k <= 0xFFE0)
        window_.topkey_event_proc(k, x, y);
      else
        window_.keyboard_event_proc(k, x, y);
      return 1;
    }
    default:
      return Fl_Box::handle(event);
  }
}

}  // namespace plenar

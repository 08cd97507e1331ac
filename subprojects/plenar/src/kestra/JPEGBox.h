#pragma once
// The picture area of a JPEG window: hands mouse and key events to the
// window's event procs, as the OpenGL canvases do.
#include <FL/Fl_Box.H>

namespace plenar {

class JPEGWin;

class JPEGBox : public Fl_Box {
public:
  JPEGBox(JPEGWin& window, int x, int y, int w, int h);

  int handle(int event) override;
  // The button bit set (Buttons.h) of an FLTK event.
  static unsigned get_button(int event);

private:
  JPEGWin& window_;
};

}  // namespace plenar

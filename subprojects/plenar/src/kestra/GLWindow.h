#pragma once
// FLTK's OpenGL window bound to a canvas window: turns FLTK's mouse and key
// events into calls of the canvas window's event procs, in pixels, and runs
// the canvas window's repaint from FLTK's drawing cycle.
#include <FL/Fl_Gl_Window.H>

namespace plenar {

class CanvasWin;

class GLWindow : public Fl_Gl_Window {
public:
  GLWindow(CanvasWin& win, unsigned x, unsigned y, unsigned w, unsigned h);

  int handle(int event) override;
  void draw() override;

  // The button bit set (Buttons.h) of the current FLTK event.
  static unsigned get_button(int event);

  CanvasWin& canvasWin() const { return *canvasWin_; }
  float pixelRatioX() const { return pixelRatioX_; }
  float pixelRatioY() const { return pixelRatioY_; }

protected:
  // True while FLTK's drawing cycle runs draw(): FLTK swaps the buffers
  // afterwards, so drawing then goes to the back buffer.
  bool inDrawCycle_ = false;

private:
  CanvasWin* canvasWin_;
  int screen_ = 0;
  float screenScale_ = 1.0f;
  float pixelRatioX_ = 1.0f;
  float pixelRatioY_ = 1.0f;
};

}  // namespace plenar

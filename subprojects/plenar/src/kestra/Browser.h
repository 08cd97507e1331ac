#pragma once
// The selectable list of a browser window. Each line's datum is the
// Browsable that added it (or null); selecting a line runs its proc().
#include <FL/Fl_Hold_Browser.H>

namespace plenar {

class Frame;

class Browser : public Fl_Hold_Browser {
public:
  explicit Browser(Frame& frame);
  void initialize();
  bool active() const;
  void active(bool on);
  Frame& frame() const { return frame_; }

private:
  static void selected(Fl_Widget* w, void*);
  Frame& frame_;
};

}  // namespace plenar

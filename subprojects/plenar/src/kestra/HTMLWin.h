#pragma once
// A window showing one HTML page.
#include "Frame.h"

#include <FL/Fl_Help_View.H>

#include <string>

namespace plenar {

class HTMLWin : public Frame {
public:
  HTMLWin(Frame& parent, std::string title, unsigned x, unsigned y, unsigned w, unsigned h);
  ~HTMLWin() override;

  // Loads the file into the view; a file that cannot be read shows the
  // view's own error page.
  void load(const std::string& file);

  void show() override;
  void hide() override;
  // The view goes below a band of height h.
  void do_fit(unsigned w, unsigned h) override;

  Fl_Help_View& view() { return view_; }

private:
  Fl_Help_View view_;
};

}  // namespace plenar

#pragma once
// A labelled list of lines, each with an untyped datum; selecting a line
// that carries data reports the data.
#include "LabeledWidget.h"

#include <FL/Fl_Hold_Browser.H>

#include <string>

namespace plenar {

class BrowserWidget : public LabeledWidget {
public:
  BrowserWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines);

  void add(const std::string& text, void* data);
  // Removes the first line with this text, if there is one.
  void remove(const std::string& text);
  // Selects line `line` (1 is the first) without calling proc.
  void value(int line);
  // The selected line, 0 for none.
  int value() const;
  void* data(int line) const;
  virtual void proc(void*) {}

  Fl_Hold_Browser& browser() { return browser_; }

private:
  void initialize();
  static void selected(Fl_Widget* w, void*);

  Fl_Hold_Browser browser_;
  std::string label_;
  unsigned characters_;
  unsigned lines_;
};

}  // namespace plenar

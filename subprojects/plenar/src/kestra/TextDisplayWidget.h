#pragma once
// A labelled scrolling multi-line text that grows at its end and keeps its
// newest lines in view. It reports nothing.
#include "LabeledWidget.h"

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <string>

namespace plenar {

class TextDisplayWidget : public LabeledWidget {
public:
  TextDisplayWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines);
  ~TextDisplayWidget() override;

  // Appends and scrolls to the newest lines.
  void value(const std::string& text);
  // Replaces the whole text.
  void display_message(std::string text);
  // The line that holds the end of the text.
  std::string value() const;

  Fl_Text_Display& display() { return display_; }

private:
  void initialize();

  Fl_Text_Buffer buffer_;
  Fl_Text_Display display_;
  std::string label_;
  unsigned characters_;
  unsigned lines_;
  long long lineCount_ = 1;
};

}  // namespace plenar

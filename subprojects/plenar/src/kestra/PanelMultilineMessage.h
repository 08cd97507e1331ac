#pragma once
// A read-only message of several lines standing in a widget group on its
// own. Its text area is sized in "X" characters and rows of the label font;
// a later message may widen it but never changes its number of rows.
#include "Widget.h"

#include <FL/Fl_Multiline_Output.H>

#include <string>

namespace plenar {

class PanelMultilineMessage : public Widget<Fl_Multiline_Output> {
public:
  // Shows the message. The label is not shown: the widget's only users pass
  // none, and the area is sized to the text alone.
  PanelMultilineMessage(WidgetGroup& group, std::string message, std::string label);
  // n characters by lines rows of blanks.
  PanelMultilineMessage(WidgetGroup& group, unsigned n, unsigned lines, std::string label);

  void display_message(std::string message);
  // Widens the longest-line count to every line of text and adds its lines
  // to the line count; both accumulate over calls.
  void calculateMaxValues(const std::string& text);

  const std::string& message() const { return message_; }
  unsigned characters() const { return n_; }
  unsigned lines() const { return lines_; }

private:
  void initialize();

  bool fromMessage_;
  std::string message_;
  std::string label_;
  unsigned n_ = 0;
  unsigned lines_ = 0;
};

}  // namespace plenar

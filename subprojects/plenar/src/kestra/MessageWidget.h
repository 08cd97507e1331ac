#pragma once
// A labelled one-line read-only text, sized to its message or to a fixed
// number of characters. It reports nothing.
#include "LabeledWidget.h"

#include <FL/Fl_Output.H>

#include <string>

namespace plenar {

class MessageWidget : public LabeledWidget {
public:
  MessageWidget(WidgetGroup& group, std::string label, std::string message);
  // Fixed size: n "m" characters, whatever the message.
  MessageWidget(WidgetGroup& group, std::string label, unsigned n);
  ~MessageWidget() override;

  // Stores and shows a message; re-measures the field without laying out
  // the row again.
  void value(const std::string& text);
  // value, then the row follows a changed width.
  void display_message(std::string text);
  std::string value() const;

private:
  void initialize();

  Fl_Output output_;
  std::string label_;
  std::string message_;
  unsigned n_;
  bool fixedSize_;
};

}  // namespace plenar

#pragma once
// A labelled read-only text of several lines, sized to its message (longest
// line by line count) or to fixed counts of characters and lines. It
// reports nothing.
#include "LabeledWidget.h"

#include <FL/Fl_Multiline_Output.H>

#include <string>

namespace plenar {

class MultilineMessageWidget : public LabeledWidget {
public:
  MultilineMessageWidget(WidgetGroup& group, std::string label, std::string message);
  MultilineMessageWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines);

  // Shows a text and sizes the field to it (fixed size: to the counts).
  void display_message(std::string text);
  // Line count (newlines plus one) and the first longest line of a text;
  // an empty text changes nothing.
  void calculateMaxValues(const std::string& text);

  std::string value() const;
  unsigned lines() const { return lines_; }
  const std::string& longestLine() const { return longest_; }

private:
  void initialize();
  void sizeField();

  Fl_Multiline_Output output_;
  std::string label_;
  std::string message_;
  unsigned characters_ = 0;
  unsigned lines_ = 0;
  std::string longest_;
  bool fixedSize_;
};

}  // namespace plenar

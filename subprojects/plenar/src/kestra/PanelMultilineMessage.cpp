/*
 * Shows a read-only block of text whose area is set by a widest-line count and a row count.
 * Construction takes these from the message or from the caller; later messages can raise the width
 * but leave the rows as they were.
 */
#include "PanelMultilineMessage.h"

#include <algorithm>
#include <sstream>

namespace plenar {

PanelMultilineMessage::PanelMultilineMessage(WidgetGroup& group, std::string message, std::string)
    : Widget<Fl_Multiline_Output>(group, 0, 0, GUI::default_width, GUI::default_height, ""),
      fromMessage_(true),
      message_(std::move(message)) {
  initialize();
  group.group().add(this);
}

PanelMultilineMessage::PanelMultilineMessage(WidgetGroup& group, unsigned n, unsigned lines, std::string)
    : Widget<Fl_Multiline_Output>(group, 0, 0, GUI::adjustable_size, GUI::adjustable_size, ""),
      fromMessage_(false),
      n_(n),
      lines_(lines) {
  initialize();
  group.group().add(this);
}

// A final newline adds no row: from zero counts, "ab\ncde\n" gives n_ 3 and lines_ 2. Empty text
// adds nothing.
void PanelMultilineMessage::calculateMaxValues(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    n_ = std::max(n_, unsigned(line.size()));
    ++lines_;
  }
}

void PanelMultilineMessage::initialize() {
  // For the blank form message_ is empty, so the caller's counts pass through unchanged.
  calculateMaxValues(message_);
  setLabelProperties(FL_ALIGN_LEFT);
  setLabel(label_);
  textsize(int(GUI::default_labelsize));
  textfont(GUI::default_labelfont);
  // Replaces the left alignment requested just above.
  align(Fl_Align(0));
  box(FL_EMBOSSED_BOX);
  color(FL_BACKGROUND_COLOR);
  setTextAreaSize(n_, lines_);
  if (fromMessage_) {
    Fl_Multiline_Output::value(message_.c_str());
  } else {
    std::string blank;
    for (unsigned i = 0; i < lines_; ++i) {
      if (i > 0) blank += '\n';
      blank += std::string(n_, ' ');
    }
    Fl_Multiline_Output::value(blank.c_str());
  }
}

void PanelMultilineMessage::display_message(std::string message) {
  const unsigned lines = lines_;
  calculateMaxValues(message);
  // Undoes the adding of lines while keeping the wider n_. With 20 characters by 3 rows, a message
  // of two 25-character lines gives 25 by 5, then 25 by 3.
  lines_ = lines;
  setTextAreaSize(n_, lines_);
  message_ = std::move(message);
  Fl_Multiline_Output::value(message_.c_str());
}

}  // namespace plenar

/*
 * Keeps a growing text in a buffer and shows it through a display attached to that buffer.
 * Appending and replacing share a running line count, from which appending derives the scroll
 * position.
 */
#include "TextDisplayWidget.h"

#include "GUI.h"

#include <algorithm>

namespace plenar {

TextDisplayWidget::TextDisplayWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines)
    : LabeledWidget(group, 0, 0),
      buffer_(0, 1024),
      display_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      characters_(characters),
      lines_(lines) {
  display_.end();
  adoptInner(display_);
  initialize();
  group.group().add(this);
}

// Detaches the buffer while both members are alive, so neither refers to the other during
// destruction.
TextDisplayWidget::~TextDisplayWidget() { display_.buffer(nullptr); }

void TextDisplayWidget::initialize() {
  setUpLabel(label_);
  display_.textfont(GUI::default_labelfont);
  display_.textsize(int(GUI::default_labelsize));
  setUpWidget(characters_, lines_);
  display_.box(FL_EMBOSSED_BOX);
  display_.color(FL_BACKGROUND_COLOR);
  display_.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
  setUpGroup(&display_);
  // The text widget measures its font as soon as it has a buffer, which
  // needs the display: without one the text is kept in the buffer alone.
  if (GUI::hasDisplay()) display_.buffer(buffer_);
}

void TextDisplayWidget::value(const std::string& text) {
  lineCount_ += std::count(text.begin(), text.end(), '\n');
  buffer_.append(text.c_str());
  if (display_.buffer() == nullptr) return;
  display_.scroll(int(std::max<long long>(lineCount_ - lines_, 0)), 0);
}

void TextDisplayWidget::display_message(std::string text) {
  lineCount_ = std::count(text.begin(), text.end(), '\n') + 1;
  buffer_.text(text.c_str());
}

std::string TextDisplayWidget::value() const {
  auto& buffer = const_cast<Fl_Text_Buffer&>(buffer_);
  const int end = buffer.length();
  // FLTK returns an allocated copy, freed below. After a trailing newline the last line is empty,
  // and so is the result.
  char* line = buffer.line_text(end);
  std::string result = line ? line : "";
  free(line);
  return result;
}

}  // namespace plenar

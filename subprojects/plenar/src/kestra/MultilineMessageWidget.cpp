/*
 * Shows read-only text of several lines beside a label. The field's size comes from a character
 * count and a line count, which are either fixed at construction or derived from the current text.
 * Each new text passes through the same sequence: fill the output, derive the counts unless they
 * are fixed, size the field, then lay out the row.
 */
#include "MultilineMessageWidget.h"

#include "GUI.h"

#include <algorithm>

namespace plenar {

MultilineMessageWidget::MultilineMessageWidget(WidgetGroup& group, std::string label, std::string message)
    : LabeledWidget(group, 0, 0),
      output_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      message_(std::move(message)),
      fixedSize_(false) {
  adoptInner(output_);
  initialize();
  group.group().add(this);
}

MultilineMessageWidget::MultilineMessageWidget(WidgetGroup& group, std::string label, unsigned characters,
                                               unsigned lines)
    : LabeledWidget(group, 0, 0),
      output_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      characters_(characters),
      lines_(lines),
      fixedSize_(true) {
  adoptInner(output_);
  initialize();
  group.group().add(this);
}

// Splits the text at newlines and keeps the longest piece. For "ab\ncde\n" it finds "ab", "cde"
// and an empty last piece, giving lines_ 3, longest_ "cde" and characters_ 3. Lengths are in
// bytes, not in drawn width.
void MultilineMessageWidget::calculateMaxValues(const std::string& text) {
  if (text.empty()) return;
  lines_ = unsigned(std::count(text.begin(), text.end(), '\n')) + 1;
  longest_.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.size() > longest_.size()) longest_ = line;
    // The test comes after the comparison so that the piece behind the last newline is counted
    // too.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  characters_ = unsigned(longest_.size());
}

void MultilineMessageWidget::sizeField() {
  // The fixed form has no longest_ text to measure, so it passes its character count instead.
  if (fixedSize_)
    setUpWidget(characters_, lines_);
  else
    setUpWidget(longest_, lines_);
}

void MultilineMessageWidget::initialize() {
  setUpLabel(label_);
  output_.textfont(GUI::default_labelfont);
  output_.textsize(int(GUI::default_labelsize));
  output_.box(FL_EMBOSSED_BOX);
  output_.color(FL_BACKGROUND_COLOR);
  if (fixedSize_) {
    std::string blank;
    for (unsigned i = 0; i < lines_; ++i) {
      // Newlines go between rows only: 2 characters by 2 lines gives two blanks, a newline and two
      // blanks.
      if (i > 0) blank += '\n';
      blank += std::string(characters_, ' ');
    }
    output_.value(blank.c_str());
  } else {
    output_.value(message_.c_str());
    calculateMaxValues(message_);
  }
  sizeField();
  setUpGroup(&output_);
}

void MultilineMessageWidget::display_message(std::string text) {
  message_ = std::move(text);
  output_.value(message_.c_str());
  // Skipped for a fixed field because it would overwrite the counts given at construction.
  if (!fixedSize_) calculateMaxValues(message_);
  sizeField();
  setUpGroup(&output_);
  redrawWindow();
}

std::string MultilineMessageWidget::value() const { return output_.value() ? output_.value() : ""; }

}  // namespace plenar

/*
 * Reports entered texts and keeps them in a list walked by two iterators: current_ is the entry
 * the arrow keys show, newest_ the last one stored. The field's callback runs proc() first and
 * stores the text afterwards, while Up and Down are handled on key release. The list of an
 * emptying entry is never empty, because its blank slot is there from construction.
 */
#include "TextWidget.h"

#include "GUI.h"

#include <FL/Fl.H>

namespace plenar {

TextWidget::TextWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines, bool keep)
    : LabeledWidget(group, 0, 0),
      input_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      keep_(keep),
      characters_(characters),
      lines_(lines) {
  if (!keep_) history_.emplace_back();
  // In a keeping entry both iterators are end() here and must not be dereferenced until a text is
  // stored.
  current_ = newest_ = history_.begin();
  adoptInner(input_);
  initialize();
  group.group().add(this);
  input_.user_data(this);
}

void TextWidget::initialize() {
  setUpLabel(label_);
  input_.textfont(GUI::default_labelfont);
  input_.textsize(int(GUI::default_labelsize));
  input_.when(FL_WHEN_ENTER_KEY_ALWAYS);
  input_.callback(text_widget_callback);
  setUpWidget(characters_, lines_);
  setUpGroup(&input_);
}

int TextWidget::handle(int event) {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;
    case FL_KEYDOWN:
      if (Fl::event_length() > 0 && Fl::event_text()[0] == '\n') {
        text_widget_callback(&input_, input_.user_data());
        return 1;
      }
      break;
    case FL_KEYUP:
      if (handle_key(Fl::event_key())) return 1;
      break;
    default:
      break;
  }
  // Everything else (the field's own keys, mouse and pointer events) gets
  // FLTK's group handling, which hands it to the field.
  return Fl_Group::handle(event);
}

void TextWidget::value(const std::string& text) { input_.value(text.c_str()); }

std::string TextWidget::value() const { return input_.value() ? input_.value() : ""; }

void text_widget_callback(Fl_Widget* widget, void* data) {
  auto* self = static_cast<TextWidget*>(data);
  if (self == nullptr || widget != &self->input()) return;
  const std::string text = self->value();
  if (text.empty()) return;
  // The text is a copy, so proc() may change the field without altering what is stored.
  self->proc(text);
  self->add_to_history(text);
  if (!self->keeps()) self->value("");
}

void TextWidget::add_to_history(const std::string& text) {
  if (text.empty()) return;
  // Only a repeat of the newest text is skipped; older duplicates stay. The empty test must come
  // first, as newest_ may be end().
  if (!history_.empty() && *newest_ == text) return;
  if (keep_) {
    history_.push_back(text);
    current_ = newest_ = std::prev(history_.end());
  } else {
    // The blank slot takes the text and a new one follows: (a, blank) becomes (a, b, blank), and
    // the next Up shows b.
    history_.back() = text;
    newest_ = std::prev(history_.end());
    history_.emplace_back();
    current_ = std::prev(history_.end());
  }
}

int TextWidget::handle_key(int key) {
  if (keep_ && history_.empty()) return 0;
  if (key == FL_Up) {
    if (current_ != history_.begin()) --current_;
  } else if (key == FL_Down) {
    // Toward the newest stored entry; the blank slot after it is left alone.
    if (std::distance(history_.begin(), current_) < std::distance(history_.begin(), newest_)) ++current_;
  } else {
    return 0;
  }
  // Runs even when the step was stopped at an end of the history, so unsaved typing in the field
  // is replaced.
  value(*current_);
  return 1;
}

void TextWidget::values(const std::list<std::string>& texts) {
  if (texts.empty()) return;
  // True only for a keeping entry with no history, which then shows its first loaded text.
  // Otherwise the position moves one entry on from p, which stays valid while the list grows: a
  // keeping entry at x that loads a and b shows a.
  const bool wasEnd = current_ == history_.end();
  const auto p = current_;
  for (const std::string& t : texts) add_to_history(t);
  if (wasEnd) {
    if (!history_.empty()) current_ = history_.begin();
  } else if (std::next(p) != history_.end()) {
    current_ = std::next(p);
  } else {
    current_ = p;
  }
  if (keep_) {
    if (!history_.empty()) value(*current_);
  } else {
    value("");
  }
}

}  // namespace plenar

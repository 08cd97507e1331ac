/*
 * Shows one line of read-only text beside a label, in a field sized either from the text or from a
 * fixed character count. Both constructors end in the same setup, which styles the output, fills
 * it, sizes it and then lays out the row. Later texts go through value, which sizes the field
 * again, and display_message adds the layout step.
 */
#include "MessageWidget.h"

#include "GUI.h"

namespace plenar {

MessageWidget::MessageWidget(WidgetGroup& group, std::string label, std::string message)
    : LabeledWidget(group, 0, 0),
      output_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      message_(std::move(message)),
      n_(unsigned(message_.size())),
      fixedSize_(false) {
  adoptInner(output_);
  initialize();
  group.group().add(this);
}

MessageWidget::MessageWidget(WidgetGroup& group, std::string label, unsigned n)
    : LabeledWidget(group, 0, 0),
      output_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      n_(n),
      fixedSize_(true) {
  adoptInner(output_);
  initialize();
  group.group().add(this);
}

MessageWidget::~MessageWidget() = default;

void MessageWidget::initialize() {
  setUpLabel(label_);
  output_.textfont(GUI::default_labelfont);
  output_.textsize(int(GUI::default_labelsize));
  output_.box(FL_EMBOSSED_BOX);
  output_.color(FL_BACKGROUND_COLOR);
  if (fixedSize_) {
    // message_ stays empty here, so until a text is set value() returns n_ blanks.
    output_.value(std::string(n_, ' ').c_str());
    setUpWidget(n_, 1);
  } else {
    output_.value(message_.c_str());
    setUpWidget(message_, 1);
  }
  setUpGroup(&output_);
}

void MessageWidget::value(const std::string& text) {
  message_ = text;
  // n_ is not updated from the new text, so a fixed field keeps its width even for a longer
  // message.
  if (fixedSize_)
    setUpWidget(n_, 1);
  else
    setUpWidget(message_, 1);
  output_.value(message_.c_str());
}

void MessageWidget::display_message(std::string text) {
  value(text);
  setUpGroup(&output_);
}

std::string MessageWidget::value() const { return output_.value() ? output_.value() : ""; }

}  // namespace plenar

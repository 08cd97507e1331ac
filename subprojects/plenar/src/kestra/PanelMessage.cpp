/*
 * Shows a one-line read-only message as a widget of its own, with room reserved from the first
 * message or from a character count. Either constructor fills the field, and display_message
 * replaces the text later.
 */
#include "PanelMessage.h"

namespace plenar {

PanelMessage::PanelMessage(WidgetGroup& group, std::string message, std::string label)
    : Widget<Fl_Output>(group, 0, 0, GUI::adjustable_size, GUI::adjustable_size, label),
      fromMessage_(true),
      n_(unsigned(message.size())),
      message_(std::move(message)),
      label_(std::move(label)) {
  initialize();
  group.group().add(this);
}

PanelMessage::PanelMessage(WidgetGroup& group, unsigned n, std::string label)
    : Widget<Fl_Output>(group, 0, 0, GUI::adjustable_size, GUI::adjustable_size, label),
      fromMessage_(false),
      n_(n),
      label_(std::move(label)) {
  initialize();
  group.group().add(this);
}

void PanelMessage::initialize() {
  setLabelProperties(FL_ALIGN_LEFT);
  setLabel(label_);
  textsize(int(GUI::default_labelsize));
  textfont(GUI::default_labelfont);
  box(FL_EMBOSSED_BOX);
  color(FL_BACKGROUND_COLOR);
  if (fromMessage_) {
    setTextAreaSize(message_);
    Fl_Output::value(message_.c_str());
  } else {
    setTextAreaSize(n_, 1);
    // Only the field gets the blanks; message() stays empty until display_message is called.
    Fl_Output::value(std::string(n_, ' ').c_str());
  }
}

void PanelMessage::display_message(std::string message) {
  message_ = std::move(message);
  // n_ is left alone, so characters() keeps reporting the count from construction.
  setTextAreaSize(message_);
  Fl_Output::value(message_.c_str());
}

}  // namespace plenar

#pragma once
// A one-line read-only message standing in a widget group on its own,
// sized in "X" characters of the label font so that a panel can keep room
// for messages that come later.
#include "Widget.h"

#include <FL/Fl_Output.H>

#include <string>

namespace plenar {

class PanelMessage : public Widget<Fl_Output> {
public:
  // Sized to the message.
  PanelMessage(WidgetGroup& group, std::string message, std::string label);
  // n characters wide, showing n blanks.
  PanelMessage(WidgetGroup& group, unsigned n, std::string label);

  // Shows a message; the field grows to it but never shrinks.
  void display_message(std::string message);

  const std::string& message() const { return message_; }
  unsigned characters() const { return n_; }

private:
  void initialize();

  bool fromMessage_;
  unsigned n_;
  std::string message_;
  std::string label_;
};

}  // namespace plenar

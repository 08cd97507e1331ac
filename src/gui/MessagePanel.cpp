/*
 * Builds a panel from a text and button labels and ties each button to one flag of a state vector.
 * A press runs MessageButton::proc(), which sets the flag through the panel's reference and then
 * hides the panel. The text is measured to size the message widget and displayed at the end of the
 * constructor.
 */
#include "gui/MessagePanel.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "kestra/Frame.h"
#include "kestra/GUI.h"

namespace {

// The width in characters of the longest line and the number of lines, as
// successive line reads of the text give them (a final newline adds none).
struct TextSize {
  // The text "ab\nabcd\n" gives 4 characters and 2 lines; an empty text gives 0 and 0.
  explicit TextSize(std::string const& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines) chars = std::max(chars, unsigned(line.size()));
  }
  unsigned chars = 0;
  unsigned lines = 0;
};

std::vector<bool>& grown(std::vector<bool>& states, std::size_t n) {
  // Growing keeps the earlier flags, and panels already built stay valid because they refer to the
  // vector and not to its elements.
  if (states.size() < n) states.resize(n, false);
  return states;
}

}  // namespace

MessageButton::MessageButton(MessagePanel& panel, std::string const& label, std::size_t index)
    : plenar::ButtonWidget(panel.panel(), label, true), panel_(panel), index_(index) {}

void MessageButton::proc() {
  // The index is in range as long as the vector has not been shrunk since the panel was built.
  panel_.buttonStates()[index_] = true;
  panel_.hideMessage();
}

// The panel keeps a reference to buttonStates, so the vector must outlive it.
MessagePanel::MessagePanel(int kind, std::string const& text, std::vector<std::string> const& buttons,
                           std::vector<bool>& buttonStates)
    : plenar::PanelWin(plenar::Frame::root(), "PanelWin", plenar::WidgetGroup::Vertical,
                       unsigned(std::max(plenar::GUI::default_x, 0)), unsigned(std::max(plenar::GUI::default_y, 0)),
                       plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      text_(text), buttonNames_(buttons), buttonStates_(buttonStates),
      message_(panel(), TextSize(text).chars, TextSize(text).lines, ""), kind_(kind) {
  panel().newline();
  // The shorter list decides: three labels with two flags give two buttons.
  std::size_t const n = std::min(buttonNames_.size(), buttonStates_.size());
  for (std::size_t i = 0; i < n; ++i) buttons_.push_back(std::make_unique<MessageButton>(*this, buttonNames_[i], i));
  display_label(toName(kind_));
  message_.display_message(text_);
}

MessagePanel::MessagePanel(int kind, std::string const& text, std::vector<std::string> const& buttons)
    : MessagePanel(kind, text, buttons, grown(defaultButtonStates(), buttons.size())) {}

std::string MessagePanel::toName(int kind) {
  static std::array<char const*, 4> const names = {"Warning", "Help", "Hint", "Information"};
  // The test comes before the cast, so a negative kind gives an empty name and not a huge index.
  return kind >= 0 && kind < int(names.size()) ? names[std::size_t(kind)] : "";
}

std::vector<bool>& MessagePanel::defaultButtonStates() {
  static std::vector<bool> states;
  return states;
}

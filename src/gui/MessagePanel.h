#pragma once
// A small window that shows a text of one or more lines with a row of
// buttons under it, such as a hint with a "Dismiss" button. Pressing a
// button records which one was pressed (flag i of the state vector becomes
// true) and hides the panel; the panel can be shown again and then shows
// the same text and buttons. A panel is not shown when it is built.
//
// The window title names the kind: "Warning", "Help", "Hint" or
// "Information". Panels made without a state vector of their own share the
// process-wide defaultButtonStates(); the panels only ever set its flags.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "kestra/ButtonWidget.h"
#include "kestra/PanelMultilineMessage.h"
#include "kestra/PanelWin.h"

class MessagePanel;

class MessageButton : public plenar::ButtonWidget {
public:
  MessageButton(MessagePanel& panel, std::string const& label, std::size_t index);
  // Records the press and hides the panel.
  void proc() override;

private:
  MessagePanel& panel_;
  std::size_t index_;
};

class MessagePanel : public plenar::PanelWin {
public:
  enum Kind : int { Warning = 0, Help = 1, Hint = 2, Information = 3 };

  MessagePanel(int kind, std::string const& text, std::vector<std::string> const& buttons,
               std::vector<bool>& buttonStates);
  // Grows the default state vector with false flags to at least the number
  // of buttons (it never shrinks) and uses it.
  MessagePanel(int kind, std::string const& text, std::vector<std::string> const& buttons);

  void showMessage() { show(); }
  void hideMessage() { hide(); }

  // "Warning", "Help", "Hint", "Information" for 0 to 3, empty otherwise.
  static std::string toName(int kind);
  static std::vector<bool>& defaultButtonStates();

  int kind() const { return kind_; }
  std::vector<bool>& buttonStates() { return buttonStates_; }
  plenar::PanelMultilineMessage const& message() const { return message_; }
  std::vector<std::unique_ptr<MessageButton>> const& buttons() const { return buttons_; }

private:
  // Copies: a panel can be shown again long after its caller's text is gone.
  std::string const text_;
  std::vector<std::string> const buttonNames_;
  std::vector<bool>& buttonStates_;
  plenar::PanelMultilineMessage message_;
  int kind_;
  std::vector<std::unique_ptr<MessageButton>> buttons_;
};

class HintMessage : public MessagePanel {
public:
  HintMessage(std::string const& text, std::vector<std::string> const& buttons)
      : MessagePanel(Hint, text, buttons) {}
};

class DisplayedMessage : public MessagePanel {
public:
  DisplayedMessage(std::string const& text, std::vector<std::string> const& buttons)
      : MessagePanel(Information, text, buttons) {}
};

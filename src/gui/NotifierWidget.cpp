/*
 * Implements the text entry and the text display bound to a string setting. A typed text goes from
 * NotifierTextAux::proc() through its owner to copyWidgetsToNotifier(), which publishes; receive()
 * then refreshes the control. Controls start as null pointers, so init() must run before the first
 * copy can show anything.
 */
#include "gui/NotifierWidget.h"

#include <iostream>
#include "helia/ErrorLines.h"

bool splitsCommandLine(std::string const& text) { return text.find_first_of(";\n\r") != std::string::npos; }

namespace plenar {

// Only slot 0 gets a control, while copyWidgetsToNotifier() reads count_ of them, so the setting
// must hold exactly one value.
void NotifierTextWidget::init(WidgetGroup& group, unsigned nChars) {
  controls_[0] = std::make_unique<NotifierTextAux>(group, notifier_.name_ + ": ", nChars, *this);
}

NotifierTextAux::NotifierTextAux(WidgetGroup& group, std::string const& label, unsigned nChars,
                                 NotifierTextWidget& owner)
    : TextWidget(group, label, nChars, GUI::default_max_n_lines, true), owner_(&owner) {}

void NotifierTextAux::proc(std::string const& text) {
  if (splitsCommandLine(text)) {
    ErrorLines::warning("NotifierTextAux::proc(): the text for '", owner_->notifier().name_,
                        "' holds ';' or a line break, which would split its command line: nothing is set\n");
    // Puts the setting's text back into the entry, which would otherwise go on showing the refused
    // one.
    owner_->copyNotifierToWidgets();
    return;
  }
  owner_->copyWidgetsToNotifier();
}

NotifierText::NotifierText(WidgetGroup& group, Notifier<std::string>& notifier, unsigned nChars)
    : NotifierTextWidget(notifier) {
  init(group, nChars);
  copyNotifierToWidgets();
}

void NotifierTextDisplayWidget::init(WidgetGroup& group, unsigned nChars, unsigned nLines) {
  controls_[0] = std::make_unique<TextDisplayWidget>(group, notifier_.name_ + ": ", nChars, nLines);
}

void NotifierTextDisplayWidget::copyNotifierToWidgets() {
  if (controls_[0]) controls_[0]->display_message(values_[0]);
}

NotifierTextDisplay::NotifierTextDisplay(WidgetGroup& group, Notifier<std::string>& notifier, unsigned nChars,
                                         unsigned nLines)
    : NotifierTextDisplayWidget(notifier) {
  init(group, nChars, nLines);
  copyNotifierToWidgets();
}

}  // namespace plenar

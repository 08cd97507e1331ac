/*
 * Runs typed text through a command loop of its own, reading from a string stream.
 */
#include "gui/CommandExecutorWidget.h"

#include <sstream>

#include "commands/CommandLoop.h"

CommandExecutorWidget::CommandExecutorWidget(plenar::WidgetGroup& group, unsigned int nChars, unsigned int nLines)
    : plenar::TextWidget(group, "Command: ", nChars, nLines, false) {}

void CommandExecutorWidget::proc(std::string const& text) {
  // The added newline ends the last typed line, so "a" is read as "a\n".
  std::istringstream input(text + "\n");
  static std::string const noStartLine;
  static bool const ignorePauses = true;
  CommandLoop loop{input, noStartLine, ignorePauses, {}};
  loop.start_loop(true, true);
}

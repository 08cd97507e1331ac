/*
 * Turns a typed file name into a command line and hands it to the parser, once
 * acceptableFileName() has passed the text.
 */
#include "gui/IOFilenameWidget.h"

#include <iostream>

#include "commands/Parser.h"
#include "helia/ErrorLines.h"

bool acceptableFileName(std::string const& name, std::string const& who) {
  // An empty name holds none of these characters and is accepted; "a b" is refused.
  if (name.find_first_of(";\n\r\t\v\f ") == std::string::npos) return true;
  ErrorLines::warning(
      who, ": the file name '", name,
      "' holds ';', a line break or white space, which its command line cannot carry: nothing is run\n");
  return false;
}

// Primal is the first base, so its notifier exists before the choice is bound to it.
IOFilenameWidget::IOFilenameWidget(plenar::WidgetGroup& group, unsigned int nChars)
    : Primal<FileType>(FileType::Input, ""), plenar::NotifierChoice<FileType, 0>(group, Primal<FileType>::notifier_),
      plenar::TextWidget(group, "File name:", nChars, 1, false) {}

void IOFilenameWidget::proc(std::string const& text) {
  if (!acceptableFileName(text, "IOFilenameWidget::proc()")) return;
  FileType const type = Primal<FileType>::value_;
  // A type other than Output or Error takes the input prefix.
  std::string const command = type == FileType::Output  ? "Output Filename: "
                              : type == FileType::Error ? "Error Filename: "
                                                        : "Input Filename: ";
  Parser::parse_line(command + text, false, false);
}

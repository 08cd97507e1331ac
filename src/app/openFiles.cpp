/*
 * Turns non-empty file names into parser command lines, input before output, and returns false
 * when the input line leaves no name stored.
 */
#include "app/IOControl.h"

#include <iostream>

#include "helia/Debug.h"
#include "commands/Parser.h"
#include "helia/label.h"
#include "app/AppChannels.h"

bool openFiles(IOControl& io, std::string const& input, std::string const& output, bool readAll) {
  if (!input.empty()) {
    Parser::parse_line("Input Filename: " + input, false, false);
    // An early return here also skips the output line.
    if (io.inputFilename.value_.empty()) return false;
    if (readAll) {
      Debug::readAllDebugNames(std::cin);
      if (Debug::debugging(AppChannels::label)) label_debugging_level(3);
      Debug::printLineList(std::cout);
    }
  }
  if (!output.empty()) Parser::parse_line("Output Filename: " + output, false, false);
  return true;
}

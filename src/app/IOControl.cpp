/*
 * Gives the run's input and output settings their starting values.
 */
#include "app/IOControl.h"

#include <iostream>

// Declaration order matters: the handler subscribes to the three names and tee takes outputStream,
// so those must be built first.
IOControl::IOControl()
    : inputFilename("Input Filename", std::string(), {}),
      outputFilename("Output Filename", std::string(), {}),
      errorFilename("Error Filename", std::string(), {}),
      fileType(FileType::Input, ""),
      fileHandler(inputFilename, outputFilename, errorFilename),
      inputMode(InputMode::Mouse, ""),
      textInputMode(TextInputMode::Point, ""),
      ignoreInputPanels("Ignore Input Panels", false, false, true),
      omitOutputPanels("Omit Output Panels", true, false, true),
      outputStream(std::ios::out),
      tee(std::cout, outputStream) {}

#pragma once
// The input and output settings of a run: the names of the input, output and
// error-capture files, the file kind the file panel edits, the two input
// modes, the two switches for panel lines, and a copy of everything written
// to standard output (the save commands write it as the command file that
// goes with a saved result).
//
// The file names are ordinary settings: a file opens the same way from the
// command line, from a typed or replayed command line and from the file
// panel. One IOControl exists per run; it is built before the application
// object and destroyed after it. Building it installs the copy of standard
// output; destroying it closes the files and gives the standard streams back.
#include <sstream>
#include <string>

#include "helia/Tee.h"
#include "app/IOFileHandler.h"
#include "settings/AppEnums.h"
#include "settings/Primal.h"

class IOControl {
public:
  IOControl();
  IOControl(IOControl const&) = delete;
  IOControl& operator=(IOControl const&) = delete;

  Primal<std::string> inputFilename;
  Primal<std::string> outputFilename;
  Primal<std::string> errorFilename;
  Primal<FileType> fileType;
  IOFileHandler fileHandler;
  Primal<InputMode> inputMode;
  Primal<TextInputMode> textInputMode;
  Primal<bool> ignoreInputPanels;
  Primal<bool> omitOutputPanels;
  // Receives a copy of standard output from construction on.
  std::ostringstream outputStream;
  Tee tee;
};

// Opens the files named on the command line by running the command lines
// "Input Filename: <input>" and "Output Filename: <output>" (without echo)
// through the parser. With `readAll`, reads every debug name from the input
// first and lists the debug lines on standard output. False when a named
// input file cannot be opened: the run must not start.
bool openFiles(IOControl& io, std::string const& input, std::string const& output, bool readAll);

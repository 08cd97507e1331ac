/*
 * Turns a file path into a conversion followed by command lines given to the parser, so the curve
 * is read and drawn as if those lines had been entered.
 */
#include "commands/ReadFromQmfFileCommand.h"

#include "commands/Parser.h"

void ReadFromQmfFileCommand::execute(std::string const& args) {
  QmfWaveCurveFileConverter converter(factory_, law_, scales_, args, DEFAULT_OUTPUT);
  converter.open_file();
  if (converter.isOpen()) convertAndRead(converter, name_, true, false);
}

bool ReadFromQmfFileCommand::convertAndRead(QmfWaveCurveFileConverter& converter, std::string const& name,
                                            bool redraw, bool echo) {
  std::string const base = converter.outputPath;
  converter.outputPath = QmfWaveCurveFileConverter::freeName(base);
  bool const converted = converter.make();
  if (converted) {
    Parser::parse_line("Read " + name + " from file: " + converter.outputPath, echo, true);
    if (redraw) Parser::parse_line("Redraw " + name, echo, true);
  }
  // Without this, the next call would look for a free name starting from the variant chosen here.
  converter.outputPath = base;
  return converted;
}

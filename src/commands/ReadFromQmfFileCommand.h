#pragma once
// Reading a wave curve of a Qmf file into one of the program's wave-curve
// results, from a command line ("Read Left Wave Curve from Qmf file: path")
// or from the Qmf reader's panel: the curve is converted into the first
// free one of the output name and its numbered variants, read with the
// result's read command ("Read " + name + " from file: " + that file) and,
// on request, drawn ("Redraw " + name). A file the converter refuses (it
// has said why) reads nothing, so the result stays as it was.
#include <string>

#include "commands/Command.h"
#include "riemann/wavecurve/QmfWaveCurveFileConverter.h"

class ReadFromQmfFileCommand : public Command {
public:
  using ResultFactory = QmfWaveCurveFileConverter::ResultFactory;

  // The output name of a conversion that no name was given for.
  static constexpr char const* DEFAULT_OUTPUT = "ZULOutputFile";

  ReadFromQmfFileCommand(ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                         std::string name)
      : factory_(factory), law_(law), scales_(scales), name_(std::move(name)) {}
  // The argument text is the Qmf file's path; its first wave curve is read
  // and drawn. The two lines that do so are not echoed: this line replays.
  void execute(std::string const& args) override;

  // The conversion of the converter's next curve and the two lines, with
  // or without echo; the converter's output name is restored. Whether the
  // curve was converted.
  static bool convertAndRead(QmfWaveCurveFileConverter& converter, std::string const& name, bool redraw, bool echo);

private:
  ResultFactory const& factory_;
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  std::string name_;
};

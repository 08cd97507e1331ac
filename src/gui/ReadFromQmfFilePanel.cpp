/*
 * Lets the user choose an input and an output path and start a conversion. The three widgets share
 * the panel's one converter through pointers: the fields store the paths in it and the button
 * hands it to ReadFromQmfFileCommand.
 */
#include "gui/ReadFromQmfFilePanel.h"

#include "helia/ErrorLines.h"
#include "kestra/GUI.h"
#include "commands/ReadFromQmfFileCommand.h"
#include "gui/NotifierWidget.h"

OpenQmfFileTextField::OpenQmfFileTextField(plenar::WidgetGroup& group, QmfWaveCurveFileConverter& converter)
    : plenar::TextWidget(group, "Qmf input file name: ", plenar::GUI::default_max_n_chars, 1, true),
      converter(&converter) {
  value("Enter path");
}

// Entering a name opens the file at once. The field then shows the outcome in place of the typed
// path, which stays in converter->inputPath even when opening fails.
void OpenQmfFileTextField::proc(std::string const& text) {
  converter->inputPath = text;
  converter->open_file();
  value(converter->isOpen() ? std::string("File openned successfully")
                            : ErrorLines::text(ErrorLines::ERROR_MARKER, "enter the path again"));
}

DefineOutputFileTextField::DefineOutputFileTextField(plenar::WidgetGroup& group,
                                                     QmfWaveCurveFileConverter& converter)
    : plenar::TextWidget(group, "ZUL output file name: ", plenar::GUI::default_max_n_chars, 1, true),
      converter(&converter) {
  value("Enter path");
  // The converter starts with an empty output path, so the default is stored here for a conversion
  // that is started before a name is entered.
  converter.outputPath = ReadFromQmfFileCommand::DEFAULT_OUTPUT;
}

void DefineOutputFileTextField::proc(std::string const& text) {
  // The test comes before the assignment, so a refused name such as "a;b" leaves the earlier
  // output path in force.
  if (splitsCommandLine(text)) {
    ErrorLines::warning("DefineOutputFileTextField::proc(): the name '", text,
                        "' holds ';' or a line break, which would split the read command's line: it is not taken\n");
    value("Name refused: it holds ';' or a line break");
    return;
  }
  converter->outputPath = text;
  value("File name defined to be: " + text);
}

// The name is kept as a pointer and must outlive the button, while redraw is copied and stays as
// it was at construction.
ReadFromQmfFileButton::ReadFromQmfFileButton(plenar::WidgetGroup& group, std::string const& resultName,
                                             bool redraw, QmfWaveCurveFileConverter& converter)
    : plenar::ButtonWidget(group, "Read from Qmf File", true), resultName(&resultName), redraw(redraw),
      converter(&converter) {}

void ReadFromQmfFileButton::proc() { ReadFromQmfFileCommand::convertAndRead(*converter, *resultName, redraw, true); }

// converter is declared before the widgets, so it exists when they take its address and is
// destroyed after them. resultName is declared last: the button merely stores its address here,
// and its text is first read in the body below.
ReadFromQmfFilePanel::ReadFromQmfFilePanel(QmfWaveCurveFileConverter::ResultFactory const& factory,
                                           ConsLaw<2> const& law, Scales<2> const& scales, bool redraw,
                                           plenar::Frame& frame)
    : plenar::WaterfallPanelWin(frame, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      converter(factory, law, scales, "", ""), inputField(panel(), converter), outputField(panel(), converter),
      button(panel(), resultName, redraw, converter) {
  display_label("Read " + resultName + " From Qmf File");
}

ReadFromQmfFilePanel::~ReadFromQmfFilePanel() = default;

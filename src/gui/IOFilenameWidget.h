#pragma once
// The entry of the run's own file names: a choice of the kind (its own
// "File Type" setting, apart from the I/O control's) and a text entry whose
// text becomes the command line "Input Filename: ", "Output Filename: " or
// "Error Filename: " followed by the text. The file-name setting that the
// line sets writes its own journal line.
//
// A name is refused with a warning when the line would not set exactly it:
// the parser splits lines at ";" and line breaks, and a file-name setting
// reads one word.
#include <string>

#include "kestra/TextWidget.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/Primal.h"

class IOFilenameWidget : Primal<FileType>, public plenar::NotifierChoice<FileType, 0>, public plenar::TextWidget {
public:
  IOFilenameWidget(plenar::WidgetGroup& group, unsigned int nChars);
  void proc(std::string const& text) override;

  // The entry's own file kind.
  Notifier<FileType>& fileTypeSetting() { return Primal<FileType>::notifier_; }
};

// True when a name is one word that runs as part of one command line: no
// ";", line break or white space. Otherwise writes a warning naming `who`.
bool acceptableFileName(std::string const& name, std::string const& who);

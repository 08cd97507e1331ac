#pragma once
// The command entry: the typed text runs as the lines of an input file,
// each echoed and shown in the info line, pauses ignored.
#include <string>

#include "kestra/TextWidget.h"

class CommandExecutorWidget : public plenar::TextWidget {
public:
  CommandExecutorWidget(plenar::WidgetGroup& group, unsigned int nChars, unsigned int nLines);
  void proc(std::string const& text) override;
};

#pragma once
// The save dialog of a graphics window: a file-name entry with its history,
// a "Choose" button that opens the file chooser, and a message line for
// errors. The picture is written when Enter is pressed in the entry or a
// file is picked in the chooser; the format follows the name's extension.
#include "ChooserButton.h"
#include "FilenameTextWidget.h"

#include <kestra/MessageWidget.h>
#include <kestra/PanelWin.h>

#include <string>

namespace plenar {

class GWin;

class FileDialog : public WaterfallPanelWin {
public:
  FileDialog(GWin& window, std::string label);
  ~FileDialog() override;

  // Hands a file name to the entry, which saves under it.
  void add(std::string name);
  void display_message(std::string text);

  FilenameTextWidget& entry() { return filename_; }
  ChooserButton& chooseButton() { return chooser_; }
  MessageWidget& messageLine() { return message_; }

private:
  FilenameTextWidget filename_;
  ChooserButton chooser_;
  MessageWidget message_;
};

}  // namespace plenar

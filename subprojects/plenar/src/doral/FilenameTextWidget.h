#pragma once
// The file-name entry of the save dialog: a keeping text entry whose every
// name is saved under by the graphics window.
//
// A save never leaves a damaged file behind: the picture is written to a
// temporary file beside the target (same directory, same extension, so
// that the window picks the same format) and renamed over the target only
// when it is complete. An existing target is checked for writing without
// being emptied first.
#include <TextWidget.h>

#include <list>
#include <string>

namespace plenar {

class FileDialog;
class GWin;

class FilenameTextWidget : public TextWidget {
public:
  FilenameTextWidget(WidgetGroup& group, FileDialog& dialog, GWin& window, std::string label);

  // Saves the picture under the name; errors go to the dialog's message
  // line and the dialog stays open. An empty name hides the dialog.
  void proc(const std::string& name) override;
  // Saves under the name and puts it into the history.
  void add(std::string name);
  // Saves under the first name and puts all of them into the history.
  void add(const std::list<std::string>& names);

private:
  FileDialog& dialog_;
  GWin& window_;
};

}  // namespace plenar

#pragma once
// The file-name entry of the save dialog: a keeping text entry whose every
// name is saved under by the graphics window.
//
// A save never leaves a damaged file behind: the window's exporters write
// the picture beside the target and rename it over the target only when it
// is complete (the target keeps its permissions). Before that, an existing
// target is checked for writing without being emptied, and a new one for a
// directory that can take it.
#include <kestra/TextWidget.h>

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

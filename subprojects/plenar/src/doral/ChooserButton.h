#pragma once
// The "Choose" button of the save dialog: asks for a file with the file
// chooser and saves under the chosen name at once; a cancelled chooser
// hides the dialog.
#include <kestra/ButtonWidget.h>
#include <kestra/ChooserWin.h>

namespace plenar {

class FileDialog;

class ChooserButton : public ButtonWidget {
public:
  ChooserButton(WidgetGroup& group, FileDialog& dialog);
  void proc() override;

  ChooserWin& chooser() { return chooser_; }

private:
  FileDialog& dialog_;
  ChooserWin chooser_;
};

}  // namespace plenar

#pragma once
// "Choose...": picks the file of the kind that the I/O control's "File Type"
// names (Output, Error, otherwise Input) with the file chooser and sets that
// file-name setting to the path, or to the empty text when the choice was
// cancelled; the published setting opens or redirects the file and writes
// its journal line.
//
// The journal line must replay: a path that holds ";", a line break or white
// space is refused with a warning and nothing is set.
#include "kestra/ButtonWidget.h"
#include "kestra/ChooserWin.h"
#include "settings/Enums.h"
#include "settings/Notifier.h"

class NotifierChooserButton : public plenar::ButtonWidget {
public:
  NotifierChooserButton(plenar::WidgetGroup& group, Notifier<std::string>& input, Notifier<std::string>& output,
                        Notifier<std::string>& error, FileType const& fileType);
  void proc() override;

  plenar::ChooserWin& chooser() { return chooser_; }

private:
  Notifier<std::string>& input_;
  Notifier<std::string>& output_;
  Notifier<std::string>& error_;
  FileType const& fileType_;
  plenar::ChooserWin chooser_;
};

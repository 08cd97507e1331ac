/*
 * Turns a click into one change of a file-name setting: proc() picks the target, runs the chooser,
 * checks the path, then stores and publishes it.
 */
#include "gui/NotifierChooserButton.h"

#include "kestra/GUI.h"
#include "gui/IOFilenameWidget.h"

NotifierChooserButton::NotifierChooserButton(plenar::WidgetGroup& group, Notifier<std::string>& input,
                                             Notifier<std::string>& output, Notifier<std::string>& error,
                                             FileType const& fileType)
    : plenar::ButtonWidget(group, "Choose...", true), input_(input), output_(output), error_(error),
      fileType_(fileType),
      chooser_("File Chooser", unsigned(plenar::GUI::default_x), unsigned(plenar::GUI::default_y),
               plenar::GUI::adjustable_size, plenar::GUI::adjustable_size) {}

void NotifierChooserButton::proc() {
  // fileType_ refers to the caller's variable, so the kind is read afresh at each click.
  Notifier<std::string>& target = fileType_ == FileType::Output  ? output_
                                  : fileType_ == FileType::Error ? error_
                                                                 : input_;
  chooser_.show();
  std::string const path = chooser_.filename;
  // An empty path skips the check, so cancelling clears the setting and still publishes; a refused
  // path does neither.
  if (!path.empty() && !acceptableFileName(path, "NotifierChooserButton::proc()")) return;
  target.values_[0] = path;
  target.notify();
}

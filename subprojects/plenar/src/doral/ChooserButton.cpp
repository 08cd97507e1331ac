#include "ChooserButton.h"

#include "helia/ErrorLines.h"
#include "FileDialog.h"

#include <exception>

namespace plenar {

ChooserButton::ChooserButton(WidgetGroup& group, FileDialog& dialog)
    : ButtonWidget(group, "Choose", true), dialog_(dialog), chooser_("Plenar File Chooser", 0, 0, 0, 0) {}

void ChooserButton::proc() {
  if (chooser_.showing()) return;
  try {
    chooser_.show();
  } catch (const std::exception& e) {
    // Runs from an idle callback: nothing may escape into the event loop.
    dialog_.display_message(ErrorLines::text(ErrorLines::ERROR_MARKER, e.what()));
    return;
  }
  if (chooser_.filename.empty()) dialog_.hide();
  dialog_.add(chooser_.filename);
}

}  // namespace plenar

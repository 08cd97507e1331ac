/*
 * Builds the save dialog and passes names to its entry and errors to its message line.
 */
#include "FileDialog.h"

#include "GWin.h"

#include <kestra/GUI.h>

namespace plenar {

namespace {
// The choose button goes right of the entry.
WidgetGroup& sameRow(Panel& panel) { return panel.no_newline(); }
}  // namespace

// Members are built in declaration order, which puts the entry first, the button after it and the
// message last.
FileDialog::FileDialog(GWin& window, std::string label)
    : WaterfallPanelWin(window, GUI::adjustable_size, 2 * GUI::default_height_one_row),
      filename_(panel(), *this, window, std::move(label)),
      chooser_(sameRow(panel()), *this),
      message_(panel(), "", 30u) {
  display_label(window.saveAsLabel());
}

// Runs while the widgets still exist, as members are destroyed after this body.
FileDialog::~FileDialog() { hide(); }

void FileDialog::add(std::string name) { filename_.add(std::move(name)); }

void FileDialog::display_message(std::string text) { message_.display_message(std::move(text)); }

}  // namespace plenar

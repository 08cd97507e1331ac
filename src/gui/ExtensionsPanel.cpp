/*
 * Stacks help, the extension commands and the settings button in a window that shows itself on
 * construction.
 */
#include "gui/ExtensionsPanel.h"

#include "kestra/GUI.h"

// The caller's flag must outlive the panel, whose settings button goes on reading it.
ExtensionsPanel::ExtensionsPanel(bool boundaryExtensions, std::string const& title, bool const& quiet,
                                 plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "11-Extensions_Help"), commands(panel(), boundaryExtensions),
      settings(panel(), "Extension Settings...", false, quiet, true) {
  display_label(title);
  show();
}

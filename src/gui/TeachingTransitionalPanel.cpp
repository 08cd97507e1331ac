/*
 * Fills a window with the teaching steps and the model's own widgets, and shows it as soon as it
 * is constructed.
 */
#include "gui/TeachingTransitionalPanel.h"

#include "kestra/GUI.h"

// quiet is handed on by reference to grid and settings and must outlive the panel; the command
// buttons take neverQuiet() instead.
TeachingTransitionalPanel::TeachingTransitionalPanel(std::string const& title,
                                                     ModelTransWidgetsCreator const& creator, bool const& quiet,
                                                     plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "07-Teaching_Transitional_Help"), commands(panel()),
      modelWidgets(creator.create(panel().newline())),
      grid(panel().newline(), "Transitional Grid...", false, quiet, true),
      settings(panel().newline(), "Transitional Settings...", false, quiet, true) {
  display_label(title);
  show();
}

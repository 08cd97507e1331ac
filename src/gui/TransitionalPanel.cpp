/*
 * Opens a window of transitional commands, with two buttons leading on to the grid and the
 * settings.
 */
#include "gui/TransitionalPanel.h"

#include "kestra/GUI.h"

// settings uses no_newline() to stand beside grid. The creator is needed only during construction,
// but the flag behind quiet must outlive the panel.
TransitionalPanel::TransitionalPanel(std::string const& title, ModelTransWidgetsCreator const& creator,
                                     bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "06-Transitional_Help"), commands(panel()), modelWidgets(creator.create(panel().newline())),
      grid(panel(), "Transitional Grid...", false, quiet, true),
      settings(panel().no_newline(), "Transitional Settings...", false, quiet, true) {
  display_label(title);
  show();
}

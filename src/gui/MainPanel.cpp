/*
 * Assembles the main window: the run controls and the state widgets are members built first, and
 * the constructor body then adds two rows of feature buttons from tables of names. Each button
 * gets the caller's quiet flag and is owned by the features vector.
 */
#include "gui/MainPanel.h"

#include "kestra/GUI.h"

MainPanel::MainPanel(std::string const& title, Notifier<std::string>& inputFilename,
                     Notifier<std::string>& outputFilename, Notifier<std::string>& errorFilename,
                     Notifier<FileType>& fileType, Notifier<std::string>& labelText, StateSpeedNotifier<2>& stateSpeed,
                     Notifier<InputMode>& inputMode, Notifier<TextInputMode>& textInputMode, bool const& quiet,
                     plenar::Frame& parent)
    : plenar::PanelWin(parent, title, plenar::WidgetGroup::Horizontal, unsigned(plenar::GUI::default_x),
                       unsigned(plenar::GUI::default_y), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      top(panel(), inputFilename, outputFilename, errorFilename, fileType, labelText),
      bottom(panel(), stateSpeed, inputMode, textInputMode) {
  // These seven names take the positions 0 to 6 in features and the nine of the second row 7 to
  // 15, so inserting a name shifts the index of those after it.
  static char const* const firstRow[] = {"Model...",        "WorkAreas...",          "Hugoniot Loci...",
                                         "Fundamental Curves...", "Wave Curves...", "Riemann Simulations...",
                                         "Bifurcation Loci..."};
  static char const* const secondRow[] = {"Extensions...", "Orbits...",       "Teaching Orbits...",
                                          "Transitional...", "Teaching Transitional...", "Table...",
                                          "Constructions...", "Command Modifiers...", "Settings..."};
  panel().newline();
  // Holding the buttons by unique_ptr keeps their addresses fixed while the vector grows.
  for (char const* name : firstRow)
    features.push_back(std::make_unique<CommandButtonWidget>(panel(), name, false, quiet, true));
  panel().newline();
  for (char const* name : secondRow)
    features.push_back(std::make_unique<CommandButtonWidget>(panel(), name, false, quiet, true));
}

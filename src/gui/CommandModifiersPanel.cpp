/*
 * Builds the command-modifiers window: the help button and the widgets go into the base's panel(),
 * and the constructor then labels and shows it.
 */
#include "gui/CommandModifiersPanel.h"

#include "kestra/GUI.h"

CommandModifiersPanel::CommandModifiersPanel(std::string const& title, Notifier<bool>& saveCurtain,
                                             Notifier<bool>& listenerAutomaticSaving,
                                             Notifier<OutputStyle>& outputStyle,
                                             Notifier<unsigned long>& pointFrequency, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "14-Command_Modifiers_Help"),
      widgets(panel(), saveCurtain, listenerAutomaticSaving, outputStyle, pointFrequency) {
  // Labelled and shown last, when the members already exist.
  display_label(title);
  show();
}

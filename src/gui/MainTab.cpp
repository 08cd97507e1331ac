/*
 * Puts the run controls and the state widgets on a tab and passes the notifiers straight through.
 * The row break relies on top being declared before bottom.
 */
#include "gui/MainTab.h"

MainTab::MainTab(plenar::Tabs& tabs, Notifier<std::string>& inputFilename, Notifier<std::string>& outputFilename,
                 Notifier<std::string>& errorFilename, Notifier<FileType>& fileType, Notifier<std::string>& labelText,
                 StateSpeedNotifier<2>& stateSpeed, Notifier<InputMode>& inputMode,
                 Notifier<TextInputMode>& textInputMode)
    : plenar::Tab(tabs, "Main", plenar::WidgetGroup::Horizontal),
      top(*this, inputFilename, outputFilename, errorFilename, fileType, labelText),
      bottom(newline(), stateSpeed, inputMode, textInputMode) {}

/*
 * Builds the controls in three rows, the second starting at the file-name entry and the third at
 * the command entry. Text widths are derived from the default character count and follow it when
 * it changes.
 */
#include "gui/MainWidgetsTop.h"

#include <iostream>

#include "kestra/GUI.h"
#include "settings/InfoMessage.h"

// The widths multiply before they divide, since 9 / 4 on its own would be cut to 2 and 7 / 4 to 1.
MainWidgetsTop::MainWidgetsTop(plenar::WidgetGroup& group, Notifier<std::string>& inputFilename,
                               Notifier<std::string>& outputFilename, Notifier<std::string>& errorFilename,
                               Notifier<FileType>& fileType, Notifier<std::string>& labelTextSetting)
    : quit(group, "Quit", true, alwaysQuiet(), false), help(group, "01-Main_Help"),
      info(group, InfoMessage::infoNotifier(), 8 * plenar::GUI::default_max_n_chars, 3), version(group, std::cerr),
      diagnostics(group, "Diagnostics...", false, alwaysQuiet(), true),
      filename(group.newline(), 5 * plenar::GUI::default_max_n_chars),
      chooser(group.no_newline(), inputFilename, outputFilename, errorFilename, fileType.values_[0]),
      read(group, "Read", false, alwaysQuiet(), true),
      command(group.newline(), plenar::GUI::default_max_n_chars * 9 / 4, 3), pause(group),
      labelText(group, labelTextSetting, plenar::GUI::default_max_n_chars * 7 / 4),
      label(group, "Label", true, neverQuiet(), true) {}

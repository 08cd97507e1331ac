#pragma once
// The run controls of the main window: quit, help, the info line, version,
// diagnostics; the file-name entry with its chooser and "Read"; the command
// entry, the pause mark, the label text and "Label".
#include <string>

#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/CommandExecutorWidget.h"
#include "gui/DisplayVersionButton.h"
#include "gui/HelpButtonWidget.h"
#include "gui/IOFilenameWidget.h"
#include "gui/NotifierChooserButton.h"
#include "gui/NotifierWidget.h"
#include "gui/PutPauseButton.h"
#include "settings/Enums.h"

struct MainWidgetsTop {
  MainWidgetsTop(plenar::WidgetGroup& group, Notifier<std::string>& inputFilename,
                 Notifier<std::string>& outputFilename, Notifier<std::string>& errorFilename,
                 Notifier<FileType>& fileType, Notifier<std::string>& labelText);

  CommandButtonWidget quit;
  HelpButtonWidget help;
  plenar::NotifierTextDisplay info;
  DisplayVersionButton version;
  CommandButtonWidget diagnostics;
  IOFilenameWidget filename;
  NotifierChooserButton chooser;
  CommandButtonWidget read;
  CommandExecutorWidget command;
  PutPauseButton pause;
  plenar::NotifierText labelText;
  CommandButtonWidget label;
};

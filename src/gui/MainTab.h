#pragma once
// The page "Main" of the settings tab window: the run controls, then on a
// new row the current state with the input modes.
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/MainWidgetsBottom.h"
#include "gui/MainWidgetsTop.h"

class MainTab : public plenar::Tab {
public:
  MainTab(plenar::Tabs& tabs, Notifier<std::string>& inputFilename, Notifier<std::string>& outputFilename,
          Notifier<std::string>& errorFilename, Notifier<FileType>& fileType, Notifier<std::string>& labelText,
          StateSpeedNotifier<2>& stateSpeed, Notifier<InputMode>& inputMode, Notifier<TextInputMode>& textInputMode);

  MainWidgetsTop top;
  MainWidgetsBottom bottom;
};

#pragma once
// The control window of the movable window behaviour: the run controls, the
// current state with the input modes, and one button per feature panel
// (quiet while "Omit Output Panels" is on).
#include <memory>
#include <string>
#include <vector>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/MainWidgetsBottom.h"
#include "gui/MainWidgetsTop.h"

class MainPanel : public plenar::PanelWin {
public:
  MainPanel(std::string const& title, Notifier<std::string>& inputFilename, Notifier<std::string>& outputFilename,
            Notifier<std::string>& errorFilename, Notifier<FileType>& fileType, Notifier<std::string>& labelText,
            StateSpeedNotifier<2>& stateSpeed, Notifier<InputMode>& inputMode, Notifier<TextInputMode>& textInputMode,
            bool const& quiet, plenar::Frame& parent = plenar::Frame::root());

  MainWidgetsTop top;
  MainWidgetsBottom bottom;
  std::vector<std::unique_ptr<CommandButtonWidget>> features;
};

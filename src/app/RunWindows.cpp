// The application's headers come before the windows' (X11's macros).
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "app/RunWindows.h"

#include <memory>
#include <utility>

#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "gui/MainPanel.h"
#include "app/SplitTabsCommands.h"
#include "app/SplitTabsSettings.h"
#include "plot/GUILayout.h"

namespace {
// Set once an accessor's window exists.
bool commandsBuilt = false;
bool settingsBuilt = false;
bool mainBuilt = false;

// The one window of class W, built from the arguments on the first call and
// owned by this function's static until the process ends; a construction
// that throws leaves the static empty, so a later call tries again.
template <class W, class... Args>
W& onceBuilt(bool& built, Args&&... args) {
  static std::unique_ptr<W> const window = [&] {
    auto w = std::make_unique<W>(std::forward<Args>(args)...);
    built = true;
    return w;
  }();
  return *window;
}
}  // namespace

SplitTabsCommands& splitTabsCommands(ZUL& app) {
  return onceBuilt<SplitTabsCommands>(commandsBuilt, app.consLaw.name(), app, plenar::Frame::root(),
                                      plenar::GUI::default_height_one_row, GUILayout::x_SplitTabsCommands,
                                      GUILayout::y_SplitTabsCommands, GUILayout::w_SplitTabsCommands,
                                      GUILayout::h_SplitTabsCommands);
}

SplitTabsSettings& splitTabsSettings(ZUL& app, IOControl& io) {
  return onceBuilt<SplitTabsSettings>(settingsBuilt, app.consLaw.name(), app, io, plenar::Frame::root(),
                                      plenar::GUI::default_height_one_row, GUILayout::x_SplitTabsSettings,
                                      GUILayout::y_SplitTabsSettings, GUILayout::w_SplitTabsSettings,
                                      GUILayout::h_SplitTabsSettings);
}

// The panel buttons follow later changes of "Omit Output Panels".
MainPanel& mainPanel(ZUL& app, IOControl& io) {
  return onceBuilt<MainPanel>(mainBuilt, "ZUL: " + app.consLaw.name() + " Model - Main", io.inputFilename.notifier_,
                              io.outputFilename.notifier_, io.errorFilename.notifier_, io.fileType.notifier_,
                              app.labelText.notifier_, CurrentStateSpeed<2>::currentStateSpeedNotifier(),
                              io.inputMode.notifier_, io.textInputMode.notifier_, io.omitOutputPanels.value_,
                              plenar::Frame::root());
}

bool splitTabsCommandsBuilt() { return commandsBuilt; }
bool splitTabsSettingsBuilt() { return settingsBuilt; }
bool mainPanelBuilt() { return mainBuilt; }

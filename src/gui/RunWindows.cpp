// The application's headers come before the windows' (X11's macros).
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "gui/RunWindows.h"

#include <memory>

#include "Frame.h"
#include "GUI.h"
#include "gui/MainPanel.h"
#include "gui/SplitTabsCommands.h"
#include "gui/SplitTabsSettings.h"
#include "plot/GUILayout.h"

namespace {
// Set once an accessor's window exists; the windows themselves are owned by
// the accessors' statics.
bool commandsBuilt = false;
bool settingsBuilt = false;
bool mainBuilt = false;
}  // namespace

// A window whose construction throws leaves its static empty, so a later
// call tries again.
SplitTabsCommands& splitTabsCommands(ZUL& app) {
  static std::unique_ptr<SplitTabsCommands> const window = [&app] {
    auto w = std::make_unique<SplitTabsCommands>(
        app.consLaw.name(), app, plenar::Frame::root(), plenar::GUI::default_height_one_row,
        GUILayout::x_SplitTabsCommands, GUILayout::y_SplitTabsCommands, GUILayout::w_SplitTabsCommands,
        GUILayout::h_SplitTabsCommands);
    commandsBuilt = true;
    return w;
  }();
  return *window;
}

SplitTabsSettings& splitTabsSettings(ZUL& app, IOControl& io) {
  static std::unique_ptr<SplitTabsSettings> const window = [&app, &io] {
    auto w = std::make_unique<SplitTabsSettings>(
        app.consLaw.name(), app, io, plenar::Frame::root(), plenar::GUI::default_height_one_row,
        GUILayout::x_SplitTabsSettings, GUILayout::y_SplitTabsSettings, GUILayout::w_SplitTabsSettings,
        GUILayout::h_SplitTabsSettings);
    settingsBuilt = true;
    return w;
  }();
  return *window;
}

MainPanel& mainPanel(ZUL& app, IOControl& io) {
  static std::unique_ptr<MainPanel> const panel = [&app, &io] {
    // The panel buttons follow later changes of "Omit Output Panels".
    auto p = std::make_unique<MainPanel>(
        "ZUL: " + app.consLaw.name() + " Model - Main", io.inputFilename.notifier_, io.outputFilename.notifier_,
        io.errorFilename.notifier_, io.fileType.notifier_, app.labelText.notifier_,
        CurrentStateSpeed<2>::currentStateSpeedNotifier(), io.inputMode.notifier_, io.textInputMode.notifier_,
        io.omitOutputPanels.value_, plenar::Frame::root());
    mainBuilt = true;
    return p;
  }();
  return *panel;
}

bool splitTabsCommandsBuilt() { return commandsBuilt; }
bool splitTabsSettingsBuilt() { return settingsBuilt; }
bool mainPanelBuilt() { return mainBuilt; }

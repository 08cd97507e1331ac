#pragma once
// The top-level command windows of a GUI run: the two split tab windows (the
// fixed and tiled window behaviours) or the main panel (movable). Each is
// built, hidden, on the first call of its accessor, in the root frame, and
// lives until the process ends; later calls return the same window and
// ignore their arguments. Only the GUI start calls these, once to build the
// windows of the behaviour and once more to show them.
class ZUL;
class IOControl;
class SplitTabsCommands;
class SplitTabsSettings;
class MainPanel;

SplitTabsCommands& splitTabsCommands(ZUL& app);
SplitTabsSettings& splitTabsSettings(ZUL& app, IOControl& io);
MainPanel& mainPanel(ZUL& app, IOControl& io);

// Whether an accessor has built its window (for the checks of a run).
bool splitTabsCommandsBuilt();
bool splitTabsSettingsBuilt();
bool mainPanelBuilt();

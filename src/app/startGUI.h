#pragma once
// Opens the windows of an interactive run (graphics and rpc protocols), on
// the GUI thread, before the event loop starts: the marker map, the model's
// scene hook, the root frame, the plot windows that the area settings choose
// and the state-space window, the command windows of the window behaviour
// (the settings and commands tab windows, or the main panel), then the
// model's start message.
// It takes the toolkit's lock, which other threads' wake-ups rely on.
class ZUL;
class IOControl;

void startGUI(ZUL& app, IOControl& io);

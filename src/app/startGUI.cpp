// The application's headers come before the windows' (X11's macros).
#include "app/startGUI.h"
#include "app/IOControl.h"
#include "app/Model.h"
#include "app/ZUL.h"
#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "gui/MainPanel.h"
#include "app/RunWindows.h"
#include "app/SplitTabsCommands.h"
#include "app/SplitTabsSettings.h"
#include "plot/PointForms.h"

namespace {
// The command windows of the window behaviour: the settings and commands
// tab windows, or the main panel. Built on the first call, shown by the
// second.
bool splitWindows() { return plenar::GUI::windowBehavior() != plenar::GUI::Movable; }
}  // namespace

void startGUI(ZUL& app, IOControl& io) {
  // Markers drawn from now on are mapped back through the state-space map.
  PointForms<2>::map_ptr_ = &app.stateSpaceMap;
  app.modelExtra.addToSourceSceneRefLists();
  // The command windows are children of the root frame, built while it is
  // open (and after the plot windows, so at the toolkit's full scale).
  if (splitWindows()) {
    splitTabsSettings(app, io);
    splitTabsCommands(app);
  } else {
    mainPanel(app, io);
  }
  plenar::Frame::endRoot();
  plenar::GUI::lock();
  plenar::Frame::root().show();
  app.controlPlotWindows.showAll();
  if (splitWindows()) {
    splitTabsSettings(app, io).show();
    splitTabsCommands(app).show();
  } else {
    mainPanel(app, io).show();
  }
  app.modelExtra.startGUImessage();
}

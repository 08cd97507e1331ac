#include "app/startGUI.h"

#include "Frame.h"
#include "GUI.h"
#include "app/IOControl.h"
#include "app/Model.h"
#include "app/ZUL.h"
#include "plot/PointForms.h"

void startGUI(ZUL& app, IOControl&) {
  // Markers drawn from now on are mapped back through the state-space map.
  PointForms<2>::map_ptr_ = &app.stateSpaceMap;
  app.modelExtra.addToSourceSceneRefLists();
  plenar::Frame::endRoot();
  plenar::GUI::lock();
  plenar::Frame::root().show();
  app.controlPlotWindows.showAll();
  app.modelExtra.startGUImessage();
}

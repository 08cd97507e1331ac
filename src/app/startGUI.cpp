#include "app/startGUI.h"

#include "Frame.h"
#include "GUI.h"
#include "app/IOControl.h"
#include "app/Model.h"
#include "app/ZUL.h"

void startGUI(ZUL& app, IOControl&) {
  app.modelExtra.addToSourceSceneRefLists();
  plenar::Frame::endRoot();
  plenar::GUI::lock();
  plenar::Frame::root().show();
  app.modelExtra.startGUImessage();
}

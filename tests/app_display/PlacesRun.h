#pragma once
// The application object of the process, on which windows of the program's
// own classes are built to find where their controls lie: built once, after
// the toolkit started and the layout was computed, with what it writes
// captured.
#include <iostream>

#include "PanelControls.h"
#include "ProcessRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "plot/GUILayout.h"

struct PlacesRun {
  PlacesRun() : started(start()), zul(setupModel(), io) {}

  static bool start() {
    startToolkit();
    GUILayout::init();
    return true;
  }

  bool started;
  IOControl io;
  ZUL zul;
};

inline PlacesRun& placesRun() {
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  return inprocess::processWide<PlacesRun>();
}

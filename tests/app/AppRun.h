#pragma once
// One run's application object on the process-wide model, as the program
// builds it, for the tests that look at it in this process.
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"

struct AppRun {
  AppRun() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

#pragma once
// A plain record of the two computations of one kind (the application's
// general one and the model's own) and the "Calculation Mode" value that
// chooses between them.

#include "settings/LociEnums.h"

template <class T>
struct CalcModeSelector {
  T& general;
  T& model;
  CalcMode const& calcMode;

  // The computation that the setting selects now.
  T& selected() const { return calcMode == CalcMode::Model ? model : general; }
};

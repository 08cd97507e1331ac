#pragma once
// The panel of names that the panel factory does not know: an empty panel
// window on the root frame.

#include "kestra/PanelWin.h"

class UnrecognizedStandardPanel : public plenar::WaterfallPanelWin {
public:
  UnrecognizedStandardPanel();
};

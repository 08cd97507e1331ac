#include "commands/UnrecognizedStandardPanel.h"

#include "Frame.h"
#include "GUI.h"

UnrecognizedStandardPanel::UnrecognizedStandardPanel()
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size,
                                plenar::GUI::adjustable_size) {}

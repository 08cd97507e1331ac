/*
 * Gives the waterfall panel base the root frame as parent and an adjustable size both ways.
 */
#include "commands/UnrecognizedStandardPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

UnrecognizedStandardPanel::UnrecognizedStandardPanel()
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size,
                                plenar::GUI::adjustable_size) {}

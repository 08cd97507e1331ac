/*
 * Wraps the orbit settings widgets in a window of their own and opens it as soon as it is
 * constructed.
 */
#include "gui/OrbitsSettingsPanel.h"

#include "kestra/GUI.h"

// The six notifiers go straight to the widget set, in the same order as they arrive here.
OrbitsSettingsPanel::OrbitsSettingsPanel(std::string const& title, Notifier<EigenvectorsInfo>& eigenvectorsInfo,
                                         Notifier<IncrementMode>& incrementMode,
                                         Notifier<ConnCalcMode>& flowConnCalcMode,
                                         Notifier<CurveAttributes>& profileOrbitAttributes,
                                         Notifier<bool>& isPoincareSegmentEnabled,
                                         Notifier<unsigned long>& profileFlowResolution, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), eigenvectorsInfo, incrementMode, flowConnCalcMode, profileOrbitAttributes,
               isPoincareSegmentEnabled, profileFlowResolution) {
  // The title is set before show(), so the window first appears already labelled.
  display_label(title);
  show();
}

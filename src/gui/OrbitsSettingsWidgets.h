#pragma once
// The settings the orbit commands read: the resolution of profile flows on
// the heading's row, then the eigenvector information, the increment mode
// and the flows' connection mode, then the orbits' attributes and the switch
// of the Poincare segment.
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct OrbitsSettingsWidgets {
  // The settings come in the order the panel factory passes them; the flow
  // resolution, passed last, stands first.
  OrbitsSettingsWidgets(plenar::WidgetGroup& group, Notifier<EigenvectorsInfo>& eigenvectorsInfo,
                        Notifier<IncrementMode>& incrementMode, Notifier<ConnCalcMode>& flowConnCalcMode,
                        Notifier<CurveAttributes>& profileOrbitAttributes, Notifier<bool>& isPoincareSegmentEnabled,
                        Notifier<unsigned long>& profileFlowResolution);

  plenar::MessageWidget heading;
  plenar::MessageWidget flowResolutionCaption;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> profileFlowResolution;
  plenar::NotifierChoice<EigenvectorsInfo, 0> eigenvectorsInfo;
  plenar::NotifierChoice<IncrementMode, 0> incrementMode;
  plenar::NotifierChoice<ConnCalcMode, 0> flowConnCalcMode;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> profileOrbitAttributes;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> isPoincareSegmentEnabled;
};

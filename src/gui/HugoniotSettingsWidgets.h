#pragma once
// The settings of the Hugoniot loci: sense, projection, contour algorithm
// and state swapping on one row, the speeds shown and the curve attributes
// on a row each.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct HugoniotSettingsWidgets {
  HugoniotSettingsWidgets(plenar::WidgetGroup& group, Notifier<ContourAlgorithm>& contourAlgorithm,
                          Notifier<Sense>& sense, Notifier<Projection>& projection, Notifier<SwapStates>& swapStates,
                          Notifier<SpeedDisplayChoices>& speedDisplayChoices, Notifier<CurveAttributes>& attributes);

  plenar::MessageWidget heading;
  plenar::NotifierChoice<Sense, 0> sense;
  plenar::NotifierChoice<Projection, 0> projection;
  plenar::NotifierChoice<ContourAlgorithm, 0> contourAlgorithm;
  plenar::NotifierChoice<SwapStates, 0> swapStates;
  plenar::NotifierToggleGeneral<SpeedDisplayChoices, BitsetConverter<SpeedDisplayChoices>> speedDisplayChoices;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> attributes;
};

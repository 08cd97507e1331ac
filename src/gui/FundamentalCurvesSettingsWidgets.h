#pragma once
// The settings the fundamental-curve commands read: the rarefaction flow's
// resolution on the heading's row, then a row each for the rarefaction,
// shock and composite curves.
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct FundamentalCurvesSettingsWidgets {
  // The settings come in the order the panel factory passes them, which is
  // not the order of the rows.
  FundamentalCurvesSettingsWidgets(plenar::WidgetGroup& group, Notifier<Family>& family, Notifier<Sense>& sense,
                                   Notifier<SignsChoice>& signsChoice, Notifier<bool>& stepwiseVerifyConnection,
                                   Notifier<unsigned long>& rarefactionFlowResolution,
                                   Notifier<CurveAttributes>& rarefactionAttributes,
                                   Notifier<CurveAttributes>& shockAttributes,
                                   Notifier<CurveAttributes>& compositeAttributes);

  plenar::MessageWidget heading;
  plenar::MessageWidget flowResolutionHeading;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> rarefactionFlowResolution;
  plenar::MessageWidget rarefactionHeading;
  plenar::NotifierChoice<Family, 0> family;
  plenar::NotifierChoice<Sense, 0> sense;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> rarefactionAttributes;
  plenar::MessageWidget shockHeading;
  plenar::NotifierChoice<SignsChoice, 0> signsChoice;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> stepwiseVerifyConnection;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> shockAttributes;
  plenar::MessageWidget compositeHeading;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> compositeAttributes;
};

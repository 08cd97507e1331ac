#pragma once
// The settings of the curve extensions: family, characteristic side,
// projection and signs on one row; correspondence mode, the exclusion
// factor and the curve attributes on the next.
#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct ExtensionsSettingsWidgets {
  ExtensionsSettingsWidgets(plenar::WidgetGroup& group, Notifier<Family>& family,
                            Notifier<CharacteristicSide>& characteristicSide, Notifier<Projection>& extensionProjection,
                            Notifier<SignsChoice>& signsChoice, Notifier<CorrespondenceMode>& correspondenceMode,
                            Notifier<double>& exclusionFactor3D, Notifier<CurveAttributes>& attributes);

  plenar::MessageWidget heading;
  plenar::NotifierChoice<Family, 0> family;
  plenar::NotifierChoice<CharacteristicSide, 0> characteristicSide;
  plenar::NotifierChoice<Projection, 0> extensionProjection;
  plenar::NotifierChoice<SignsChoice, 0> signsChoice;
  plenar::NotifierChoice<CorrespondenceMode, 0> correspondenceMode;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> exclusionFactor3D;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> attributes;
};

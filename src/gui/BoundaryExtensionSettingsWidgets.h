#pragma once
// The settings of the boundary extension: the boundary side, the
// characteristic side, the projection and the signs shown, on one row.
// The boundary sides come first: toolkit headers bring X11 macros such as
// None, one of the sides' names.
#include "BrentaEnums.h"

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

struct BoundaryExtensionSettingsWidgets {
  BoundaryExtensionSettingsWidgets(plenar::WidgetGroup& group, Notifier<BoundarySide>& boundarySide,
                                   Notifier<CharacteristicSide>& characteristicSide,
                                   Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice);

  plenar::MessageWidget heading;
  plenar::NotifierChoice<BoundarySide, 0> boundarySide;
  plenar::NotifierChoice<CharacteristicSide, 0> characteristicSide;
  plenar::NotifierChoice<Projection, 0> extensionProjection;
  plenar::NotifierChoice<SignsChoice, 0> signsChoice;
};

/*
 * Puts the heading and four choices for the boundary extension into the group it is given, each
 * choice tied to its notifier. The heading takes the group as it stands, so the caller picks the
 * row, as boundaryRow() does by passing group.newline().
 */
#include "gui/BoundaryExtensionSettingsWidgets.h"

BoundaryExtensionSettingsWidgets::BoundaryExtensionSettingsWidgets(plenar::WidgetGroup& group,
                                                                   Notifier<BoundarySide>& boundarySideSetting,
                                                                   Notifier<CharacteristicSide>& characteristicSideSetting,
                                                                   Notifier<Projection>& extensionProjectionSetting,
                                                                   Notifier<SignsChoice>& signsChoiceSetting)
    : heading(group, "", "Boundary Extension Settings:"), boundarySide(group.no_newline(), boundarySideSetting),
      characteristicSide(group.no_newline(), characteristicSideSetting),
      extensionProjection(group.no_newline(), extensionProjectionSetting),
      signsChoice(group.no_newline(), signsChoiceSetting) {}

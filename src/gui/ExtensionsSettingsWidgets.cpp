/*
 * Ties each extension setting to one widget: choices for the enumerated ones, a number entry for
 * the exclusion factor and toggles for the attribute flags. The panel and the tab page both build
 * this same group.
 */
#include "gui/ExtensionsSettingsWidgets.h"

// Only correspondenceMode calls newline(), so it alone starts the second row; the exclusion factor
// and the attributes follow on that row because they are declared after it.
ExtensionsSettingsWidgets::ExtensionsSettingsWidgets(plenar::WidgetGroup& group, Notifier<Family>& familySetting,
                                                     Notifier<CharacteristicSide>& characteristicSideSetting,
                                                     Notifier<Projection>& extensionProjectionSetting,
                                                     Notifier<SignsChoice>& signsChoiceSetting,
                                                     Notifier<CorrespondenceMode>& correspondenceModeSetting,
                                                     Notifier<double>& exclusionFactor3DSetting,
                                                     Notifier<CurveAttributes>& attributesSetting)
    : heading(group, "", "Extension Settings:"), family(group.no_newline(), familySetting),
      characteristicSide(group.no_newline(), characteristicSideSetting),
      extensionProjection(group.no_newline(), extensionProjectionSetting),
      signsChoice(group.no_newline(), signsChoiceSetting),
      correspondenceMode(group.newline(), correspondenceModeSetting),
      exclusionFactor3D(group.no_newline(), exclusionFactor3DSetting),
      attributes(group.no_newline(), attributesSetting) {}

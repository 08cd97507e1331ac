/*
 * Binds each notifier to one widget and arranges the rows: no_newline() keeps a widget on the
 * current row and newline() starts another.
 */
#include "gui/HugoniotSettingsWidgets.h"

// The widgets are built in the header's field order, so sense and projection precede the contour
// algorithm although that is the first notifier parameter.
HugoniotSettingsWidgets::HugoniotSettingsWidgets(plenar::WidgetGroup& group,
                                                 Notifier<ContourAlgorithm>& contourAlgorithmSetting,
                                                 Notifier<Sense>& senseSetting, Notifier<Projection>& projectionSetting,
                                                 Notifier<SwapStates>& swapStatesSetting,
                                                 Notifier<SpeedDisplayChoices>& speedDisplayChoicesSetting,
                                                 Notifier<CurveAttributes>& attributesSetting)
    : heading(group, "", "Hugoniot Settings:"), sense(group.no_newline(), senseSetting), projection(group.no_newline(), projectionSetting),
      contourAlgorithm(group.no_newline(), contourAlgorithmSetting),
      swapStates(group.no_newline(), swapStatesSetting),
      speedDisplayChoices(group.newline(), speedDisplayChoicesSetting), attributes(group.newline(), attributesSetting) {}

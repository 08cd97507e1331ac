#include "gui/HugoniotSettingsWidgets.h"

HugoniotSettingsWidgets::HugoniotSettingsWidgets(plenar::WidgetGroup& group,
                                                 Notifier<ContourAlgorithm>& contourAlgorithmSetting,
                                                 Notifier<Sense>& senseSetting, Notifier<Projection>& projectionSetting,
                                                 Notifier<SwapStates>& swapStatesSetting,
                                                 Notifier<SpeedDisplayChoices>& speedDisplayChoicesSetting,
                                                 Notifier<CurveAttributes>& attributesSetting)
    : heading(group, "", "Hugoniot Settings:"), sense(group, senseSetting), projection(group, projectionSetting),
      contourAlgorithm(group, contourAlgorithmSetting), swapStates(group, swapStatesSetting),
      speedDisplayChoices(group.newline(), speedDisplayChoicesSetting), attributes(group.newline(), attributesSetting) {}

/*
 * Ties six orbit settings to widgets on three rows, with a heading and a caption on the first.
 */
#include "gui/OrbitsSettingsWidgets.h"

// The parameter order differs from the order on screen: profileFlowResolutionSetting comes last
// here but its widget is built right after the caption that names it. The header's declaration
// order decides the sequence, so the caption must stay declared just before its entry.
OrbitsSettingsWidgets::OrbitsSettingsWidgets(plenar::WidgetGroup& group,
                                             Notifier<EigenvectorsInfo>& eigenvectorsInfoSetting,
                                             Notifier<IncrementMode>& incrementModeSetting,
                                             Notifier<ConnCalcMode>& flowConnCalcModeSetting,
                                             Notifier<CurveAttributes>& profileOrbitAttributesSetting,
                                             Notifier<bool>& isPoincareSegmentEnabledSetting,
                                             Notifier<unsigned long>& profileFlowResolutionSetting)
    : heading(group, "", "Orbits Settings:"), flowResolutionCaption(group.no_newline(), "", "Profile Flow Resolution:"),
      profileFlowResolution(group.no_newline(), profileFlowResolutionSetting),
      eigenvectorsInfo(group.newline(), eigenvectorsInfoSetting),
      incrementMode(group.no_newline(), incrementModeSetting),
      flowConnCalcMode(group.no_newline(), flowConnCalcModeSetting),
      profileOrbitAttributes(group.newline(), profileOrbitAttributesSetting),
      isPoincareSegmentEnabled(group.no_newline(), isPoincareSegmentEnabledSetting) {}

/*
 * Binds the caller's setting notifiers to entry widgets and arranges them in two rows under one
 * group.
 */
#include "gui/WaveCurvesSettingsWidgets.h"

// Members are constructed in declaration order, whatever the order of this list, and the newline()
// and no_newline() calls run in that same order. Moving a member in the struct therefore moves its
// widget, and can shift the row break before displayChoice.
WaveCurvesSettingsWidgets::WaveCurvesSettingsWidgets(
    plenar::WidgetGroup& group, Notifier<Family>& familySetting, Notifier<Sense>& senseSetting,
    Notifier<Projection>& projectionSetting, Notifier<WaveCurveBranchType>& branchTypeSetting,
    Notifier<WaveCurveDisplayChoice>& displayChoiceSetting, Notifier<bool>& discardSetting,
    Notifier<AdmissCriteriaEnabled>& criteriaSetting, Notifier<unsigned long>& maxSegmentsSetting,
    Notifier<ConnCalcMode>& connCalcModeSetting)
    : heading(group, "", "Wave Curve Settings:"), family(group.no_newline(), familySetting),
      sense(group.no_newline(), senseSetting), projection(group.no_newline(), projectionSetting),
      branchType(group.no_newline(), branchTypeSetting), displayChoice(group.newline(), displayChoiceSetting),
      discardInadmissibleComponents(group.no_newline(), discardSetting),
      admissibilityCriteria(group.no_newline(), criteriaSetting),
      maxWaveCurveSegments(group.no_newline(), maxSegmentsSetting),
      connCalcMode(group.no_newline(), connCalcModeSetting) {}

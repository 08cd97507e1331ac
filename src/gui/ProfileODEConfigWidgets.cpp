/*
 * Ties the seven profile-only settings to widgets on two rows, three on the first and four on the
 * second.
 */
#include "gui/ProfileODEConfigWidgets.h"

// OrbitConfigWidgets builds this set after its own rows. Four of the parameters are
// Notifier<double>, so keep their order in step with that call; a swap would still compile.
ProfileODEConfigWidgets::ProfileODEConfigWidgets(
    plenar::WidgetGroup& group, Notifier<double>& transBdryStepSizeSetting,
    Notifier<double>& equilibriumPerturbationSetting, Notifier<double>& zeroToleranceSetting,
    Notifier<unsigned long>& maxSSIterationsSetting, Notifier<double>& ssGapToleranceSetting,
    Notifier<ViscosityMatrixType>& viscosityMatrixTypeSetting, Notifier<AdjugateChoice>& adjugateChoiceSetting)
    : transBdryStepSize(group.newline(), transBdryStepSizeSetting),
      equilibriumPerturbation(group.no_newline(), equilibriumPerturbationSetting),
      zeroTolerance(group.no_newline(), zeroToleranceSetting), maxSSIterations(group.newline(), maxSSIterationsSetting),
      ssGapTolerance(group.no_newline(), ssGapToleranceSetting),
      viscosityMatrixType(group.no_newline(), viscosityMatrixTypeSetting),
      adjugateChoice(group.no_newline(), adjugateChoiceSetting) {}

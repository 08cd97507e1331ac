/*
 * Lays out the editing widgets for one set of ODE integration settings, each built on the notifier
 * that the caller passes in. Both constructors run the twelve-setting one; the longer one may then
 * add the profile part. The layout follows from the order of construction: group.newline() begins
 * a row and group.no_newline() stays on the current one.
 */
#include "gui/OrbitConfigWidgets.h"

// Members are built in the order the header declares them, whatever order this list has, so moving
// a widget to another place means changing the declaration as well. Nine of the twelve settings
// are Notifier<double>, so the compiler does not catch two of them swapped in a call.
OrbitConfigWidgets::OrbitConfigWidgets(plenar::WidgetGroup& group, Notifier<ODEIntegrator>& odeIntegratorSetting,
                                       Notifier<double>& relativeToleranceSetting,
                                       Notifier<double>& absoluteToleranceSetting,
                                       Notifier<ODESteppingMode>& steppingModeSetting,
                                       Notifier<double>& stepSizeSetting,
                                       Notifier<double>& targetDistanceSetting,
                                       Notifier<double>& minNormIncrementSetting,
                                       Notifier<double>& singularityDistanceSetting,
                                       Notifier<double>& minNormRHSSetting,
                                       Notifier<unsigned long>& maxIntegrationStepsSetting,
                                       Notifier<double>& arrowSizeSetting, Notifier<double>& arrowSpacingSetting)
    : odeIntegrator(group.newline(), odeIntegratorSetting),
      relativeTolerance(group.no_newline(), relativeToleranceSetting),
      absoluteTolerance(group.no_newline(), absoluteToleranceSetting),
      steppingMode(group.newline(), steppingModeSetting), stepSize(group.no_newline(), stepSizeSetting),
      targetDistance(group.no_newline(), targetDistanceSetting),
      minNormIncrement(group.newline(), minNormIncrementSetting),
      singularityDistance(group.no_newline(), singularityDistanceSetting),
      minNormRHS(group.no_newline(), minNormRHSSetting),
      maxIntegrationSteps(group.newline(), maxIntegrationStepsSetting),
      arrowSize(group.no_newline(), arrowSizeSetting), arrowSpacing(group.no_newline(), arrowSpacingSetting) {}

// Delegation finishes the twelve shared widgets before this body runs, so the profile rows come
// below them. The seven arguments after arrowSpacingSetting serve the profile part alone; with
// another title word they must still be supplied but are not used.
OrbitConfigWidgets::OrbitConfigWidgets(
    plenar::WidgetGroup& group, std::string const& titleWord, Notifier<ODEIntegrator>& odeIntegratorSetting,
    Notifier<double>& relativeToleranceSetting, Notifier<double>& absoluteToleranceSetting,
    Notifier<ODESteppingMode>& steppingModeSetting, Notifier<double>& stepSizeSetting,
    Notifier<double>& targetDistanceSetting, Notifier<double>& minNormIncrementSetting,
    Notifier<double>& singularityDistanceSetting, Notifier<double>& minNormRHSSetting,
    Notifier<unsigned long>& maxIntegrationStepsSetting, Notifier<double>& arrowSizeSetting,
    Notifier<double>& arrowSpacingSetting, Notifier<double>& transBdryStepSize,
    Notifier<double>& equilibriumPerturbation, Notifier<double>& zeroTolerance,
    Notifier<unsigned long>& maxSSIterations, Notifier<double>& ssGapTolerance,
    Notifier<ViscosityMatrixType>& viscosityMatrixType, Notifier<AdjugateChoice>& adjugateChoice)
    : OrbitConfigWidgets(group, odeIntegratorSetting, relativeToleranceSetting, absoluteToleranceSetting,
                         steppingModeSetting, stepSizeSetting, targetDistanceSetting, minNormIncrementSetting,
                         singularityDistanceSetting, minNormRHSSetting, maxIntegrationStepsSetting, arrowSizeSetting,
                         arrowSpacingSetting) {
  // Only the profile set shows the profile-only settings; any other word
  // (also one that differs only in case or by a blank) leaves them out, so
  // those settings get no subscriber here.
  if (titleWord != "Profile") return;
  // Until this line profile is a null pointer, so code that reaches through it must test it first.
  // The seven arguments are passed on in the order ProfileODEConfigWidgets takes them.
  profile = std::make_shared<ProfileODEConfigWidgets>(group.newline(), transBdryStepSize, equilibriumPerturbation,
                                                      zeroTolerance, maxSSIterations, ssGapTolerance,
                                                      viscosityMatrixType, adjugateChoice);
}

// The application's headers come before the windows' (X11's macros).
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "app/SplitTabsSettings.h"


namespace {
std::string const& rarefactionWord() {
  static std::string const word = "Raref.";
  return word;
}
std::string const& profileWord() {
  static std::string const word = "Profile";
  return word;
}
}  // namespace

SplitTabsSettings::SplitTabsSettings(std::string const& name, ZUL& app, IOControl& io, plenar::Frame& parent,
                                     unsigned tabHeight, unsigned x, unsigned y, unsigned w, unsigned h)
    : plenar::TabsWin(parent, "ZUL: " + name + " Model Settings", tabHeight, x, y, w, h),
      main(tabs(), io.inputFilename.notifier_, io.outputFilename.notifier_, io.errorFilename.notifier_,
           io.fileType.notifier_, app.labelText.notifier_, CurrentStateSpeed<2>::currentStateSpeedNotifier(),
           io.inputMode.notifier_, io.textInputMode.notifier_),
      // The law's page, titled by its name; its panel buttons are quiet
      // while "Omit Output Panels" is on.
      model(tabs(), name, app.modelWidgetsCreators.modelConsLawWidgetsCreator(),
            app.modelWidgetsCreators.modelViscWidgetsCreator(), app.consLaw.fluxParamsNotifier(),
            app.weakShockRelativeTolerance.notifier_, app.weakShockAbsoluteTolerance.notifier_,
            app.zeroSpeedRelativeTolerance.notifier_, app.zeroSpeedAbsoluteTolerance.notifier_,
            app.zeroFluxRelativeTolerance.notifier_, app.zeroFluxAbsoluteTolerance.notifier_,
            io.omitOutputPanels.value_),
      domain(tabs(), app.domainSetting.notifier_, app.speedIntervalSetting.notifier_,
             app.arclengthIntervalSetting.notifier_, app.viewSetting.notifier_),
      workAreas(tabs(), app.workAreaSetting.notifier_, app.workAreaResolution.notifier_,
                app.parameterResolution1D.notifier_),
      extensionWorkAreas(tabs(), app.extensionWorkAreaSetting.notifier_, app.extensionWorkAreaResolution.notifier_,
                         app.extensionParameterResolution1D.notifier_),
      fourDWorkAreas(tabs(), app.leftWorkAreaSetting.notifier_, app.leftWorkAreaResolution.notifier_,
                     app.rightWorkAreaSetting.notifier_, app.rightWorkAreaResolution.notifier_),
      rarefactionOrbits(tabs(), rarefactionWord(), app.rarefactionODEIntegrator.notifier_,
                        app.rarefactionRelativeTolerance.notifier_, app.rarefactionAbsoluteTolerance.notifier_,
                        app.rarefactionSteppingMode.notifier_, app.rarefactionStepSize.notifier_,
                        app.rarefactionTargetDistance.notifier_, app.rarefactionMinNormIncrement.notifier_,
                        app.rarefactionSingularityDistance.notifier_, app.rarefactionMinNormRHS.notifier_,
                        app.rarefactionMaxIntegrationSteps.notifier_, app.rarefactionArrowSize.notifier_,
                        app.rarefactionArrowSpacing.notifier_),
      profileOrbits(tabs(), profileWord(), app.profileODEIntegrator.notifier_, app.profileRelativeTolerance.notifier_,
                    app.profileAbsoluteTolerance.notifier_, app.profileSteppingMode.notifier_,
                    app.profileStepSize.notifier_, app.profileTargetDistance.notifier_,
                    app.profileMinNormIncrement.notifier_, app.profileSingularityDistance.notifier_,
                    app.profileMinNormRHS.notifier_, app.profileMaxIntegrationSteps.notifier_,
                    app.profileArrowSize.notifier_, app.profileArrowSpacing.notifier_,
                    app.profileTransBdryStepSize.notifier_, app.profileEquilibriumPerturbation.notifier_,
                    app.profileZeroTolerance.notifier_, app.profileMaxSSIterations.notifier_,
                    app.profileSSGapTolerance.notifier_, app.viscosityMatrixType.notifier_,
                    app.adjugateChoice.notifier_),
      transitionalGrid(tabs(), app.transitionalGridSetting.notifier_, app.transitionalGridResolution.notifier_),
      transitionalSettings(tabs(), app.ssConnCalcMode.notifier_, app.showSSBisectionSteps.notifier_,
                           app.showSSNBisectionSteps.notifier_, app.transitionalGridCalculation.notifier_,
                           app.transCorrespViewMode.notifier_, app.transitionalAttributes.notifier_,
                           app.modelWidgetsCreators.modelTransWidgetsCreator()),
      commandModifiers(tabs(), app.saveCurtain.notifier_, app.listenerAutomaticSaving.notifier_,
                       app.outputStyle.notifier_, app.pointFrequency.notifier_),
      settings(tabs(), app.lowerLeftAreaPlot.notifier_, app.upperLeftAreaPlot.notifier_, app.rightAreaPlot.notifier_,
               app.calcMode.notifier_, app.parallelMode.notifier_, app.commandButtonState.notifier_,
               io.ignoreInputPanels.notifier_, io.omitOutputPanels.notifier_, app.axesLabelsToggleGroup.notifier_,
               app.axesLabelsSize.notifier_, app.numberOfAxesLabels.notifier_, app.lineWidth.notifier_,
               app.stippleFactor.notifier_) {}

// The pages go in reverse order, then the window.
SplitTabsSettings::~SplitTabsSettings() = default;

// The registration of the application's command names, in the order of its
// steps; the model's hooks run between them. A registry keeps the first
// enrolment of a name, so this order decides every conflict.
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "commands/AtTypeCommand.h"
#include "commands/CatchFPECommand.h"
#include "commands/ChoiceCommand.h"
#include "commands/OptimizeSpeedRangeCommand.h"
#include "commands/CopyCommand.h"
#include "results/CurrentStateSpeed.h"
#include "commands/TextLineSettingCommand.h"
#include "commands/ListenerCommand.h"
#include "commands/ManualInputCommand.h"
#include "commands/PostEraseCommandList.h"
#include "commands/ReadCommand.h"
#include "commands/ResultCommand.h"
#include "commands/ReadFromQmfFileCommand.h"
#include "commands/SceneCommands.h"
#include "commands/SpeedGivenCommand.h"
#include "gui/BifurcationLociPanel.h"
#include "gui/BifurcationLociSettingsPanel.h"
#include "gui/CommandModifiersPanel.h"
#include "gui/ExtensionsPanel.h"
#include "gui/ExtensionsSettingsPanel.h"
#include "gui/FundamentalCurvesPanel.h"
#include "gui/FundamentalCurvesSettingsPanel.h"
#include "gui/HugoniotPanel.h"
#include "gui/HugoniotSettingsPanel.h"
#include "gui/OrbitConfigPanel.h"
#include "gui/OrbitsPanel.h"
#include "gui/OrbitsSettingsPanel.h"
#include "gui/ReadFromQmfFilePanel.h"
#include "gui/RiemannSimulationConfigPanel.h"
#include "gui/RiemannSimulationPanel.h"
#include "gui/SettingsPanel.h"
#include "gui/TeachingOrbitsPanel.h"
#include "gui/TeachingTransitionalPanel.h"
#include "gui/TransitionalGridPanel.h"
#include "gui/TransitionalPanel.h"
#include "gui/TransitionalSettingsPanel.h"
#include "commands/AgreeAreasCommand.h"
#include "gui/ConstructionsPanel.h"
#include "gui/ConvergenceTestPanel.h"
#include "gui/DomainSettingsPanel.h"
#include "gui/ExtensionWorkAreaPanel.h"
#include "gui/FourDWorkAreaPanel.h"
#include "gui/ModelPanel.h"
#include "gui/TablePanel.h"
#include "gui/TolerancesSettingsPanel.h"
#include "gui/ViewPanel.h"
#include "gui/ViscSettingsPanel.h"
#include "gui/WaveCurveSettingsPanel.h"
#include "gui/WaveCurvesPanel.h"
#include "gui/WorkAreaPanel.h"
#include "gui/WorkAreasPanel.h"
#include "results/ResultTable.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "orbits/StandaloneEquilibria.h"
#include "loci/StandaloneHugoniot.h"
#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/StandaloneSSNConnection.h"

namespace {

// The two process-wide flags to which flag arguments of creators refer.
bool const& falseFlag() {
  static bool const value = false;
  return value;
}
bool const& trueFlag() {
  static bool const value = true;
  return value;
}

// The two corner settings of a work-area controller.
template <class Controller>
void enrollCorners(CommandSetup& c, Controller& controller) {
  c.notifierWidget(controller.notifier_.lowerLeft_);
  c.notifierWidget(controller.notifier_.upperRight_);
}

}  // namespace

template <class Panel, class... Args>
void ZUL::enrollPanel(std::string const& name, Args&... args) {
  panelFactory.enroll<Panel>(name, args...);
  commandFactory.enroll<PanelCreatorCommand<Panel>>(name, panelFactory, falseFlag());
}

void ZUL::enrollOnePointCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                                 plenar::SourceSceneRefList const& scenes, Result& result, DVec2& point) {
  commandFactory.enroll<ListenerCommand>(name, view, listener);
  enrollOnePointCommands(name, scenes, result, point);
}

void ZUL::enrollOnePointCommands(std::string const& name, plenar::SourceSceneRefList const& scenes,
                                 Result& result, DVec2& point) {
  commandFactory.enroll<RedrawCommand>("Redraw " + name, scenes, result);
  commandFactory.enroll<AtTypeCommand<DVec2>>(name + " at point", scenes, point, result);
  commandFactory.enroll<ResultCommand>(name + " at provided point", scenes, result);
}

void ZUL::enrollTwoPointCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                                 plenar::SourceScene& scene, Result& result, DVec2& first, DVec2& second) {
  commandFactory.enroll<ListenerCommand>(name, view, listener);
  enrollTwoPointCommands(name, scene, result, first, second);
}

void ZUL::enrollTwoPointCommands(std::string const& name, plenar::SourceScene& scene, Result& result,
                                 DVec2& first, DVec2& second) {
  commandFactory.enroll<RedrawCommand>("Redraw " + name, scene, result);
  commandFactory.enroll<AtTypesCommand<DVec2, DVec2>>(name + " at points", scene, result, first, second);
}

void ZUL::enrollPointSpeedCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                                   plenar::SourceSceneRefList const& scenes, Result& atPoint, DVec2& point,
                                   double& chosenSpeed, Result& atSpeed) {
  commandFactory.enroll<ListenerCommand>(name, view, listener);
  commandFactory.enroll<RedrawCommand>("Redraw " + name, scenes, atPoint);
  commandFactory.enroll<AtTypeCommand<DVec2>>(name + " at point", scenes, point, atPoint);
  commandFactory.enroll<AtTypeCommand<double>>(name + " at speed", scenes, chosenSpeed, atSpeed);
}

// A locus of the whole state space: its result command and its redraw.
void ZUL::enrollWholeSpaceCommands(std::string const& name, plenar::SourceSceneRefList const& scenes,
                                   Result& result) {
  commandFactory.enroll<ResultCommand>(name, scenes, result);
  commandFactory.enroll<RedrawCommand>("Redraw " + name, scenes, result);
}

plenar::View2d& ZUL::stateSpaceView() { return plotWindows.stateSpaceWindow_; }

void ZUL::setupCommands() {
  setupControls();
  setupPostEraseCommands();
  setupGraphDebug();
  setupResultFactory();
  modelExtra.setupResultFactory();
  setupMiscellaneousCommands();
  setupPanelCreators();
  modelExtra.setupPanelCreators();
  setupSaveAndReadCommands();
  setupConfigurationCommands();
  modelExtra.setupConfigurationCommands();
  setupResultCommands();
  modelExtra.setupResultCommands();
  setupTableCommands();
  modelExtra.setupTableCommands();
  setupConstructionCommands();
}

void ZUL::setupControls() {
  commandFactory.enroll<EraseCommand>("Erase", sceneList);
  commandFactory.enroll<DelLastCommand>("Delete Last", sceneList);
  commandFactory.enroll<CatchFPECommand>("CatchFPE");
}

void ZUL::setupPostEraseCommands() {
  commandFactory.enroll<PostEraseShowCommand>("PostErase Show");
  commandFactory.enroll<PostEraseClearCommand>("PostErase Clear");
  commandFactory.enroll<PostEraseAddCommand>("PostErase Add");
  commandFactory.enroll<PostEraseRemoveMatchesCommand>("PostErase Remove Matches");
}

// Debug drawing registers nothing.
void ZUL::setupGraphDebug() {}

// The result kinds join as their classes come into being.
void ZUL::setupResultFactory() {
  // A locus and equilibria of their own, for the computations that make
  // them by name (the profile orbits ask for "Equilibria").
  resultFactory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", consLaw, gridValues,
                                                                 parallelMode.value_, contourAlgorithm.value_);
  resultFactory.enroll<StandaloneHugoniot<2>>("Hugoniot", resultFactory, calcMode.value_, consLaw, scales, grid,
                                              hugoniotAttributes.value_, hugoniotProjection.value_, speedInterval);
  resultFactory.enroll<StandaloneEquilibria<2>>("Equilibria", resultFactory, calcMode.value_, consLaw, scales);
  // The fundamental curves on the run's settings; the composite curve
  // continues the run's rarefaction curve.
  resultFactory.enroll<IntegralCurve<2>>("Integral Curve", consLaw, boundary, scales, rarefactionOrbitConfig,
                                         speedInterval, refState.value_, family.value_,
                                         rarefactionCurveAttributes.value_, waveCurveProjection.value_);
  resultFactory.enroll<RarefactionCurve<2>>("Rarefaction Curve", consLaw, boundary, scales, rarefactionOrbitConfig,
                                            speedInterval, refState.value_, family.value_, sense.value_,
                                            rarefactionCurveAttributes.value_, waveCurveProjection.value_,
                                            extraStoppingCriteria, rarefactionStopFlag);
  resultFactory.enroll<ShockCurve<2>>("Shock Curve", resultFactory, consLaw, scales, refState.value_, family.value_,
                                      sense.value_, shockCurveAttributes.value_, waveCurveProjection.value_,
                                      speedInterval);
  resultFactory.enroll<CompositeCurve<2>>("Composite Curve", consLaw, scales, grid, parameterGrid, speedInterval,
                                          rarefactionCurve, waveCurveProjection.value_, signsChoice.value_,
                                          compositeCurveAttributes.value_, parallelMode.value_,
                                          exclusionFactor3D.value_);
  // Wave curves made by name (to read one from a file) discard their
  // inadmissible components; a wave curve makes its segments by name, each
  // continuing the component in `prototypeComponent`.
  resultFactory.enroll<WaveCurve<2>>("Wave Curve", resultFactory, refState.value_, baseCurve, family.value_,
                                     sense.value_, waveCurveProjection.value_, prototypeComponent,
                                     waveCurveBranchType.value_, WaveCurve<2>::internal_discardInadmissibleComponents_);
  resultFactory.enroll<RefStateSegment<2>>("RefState Segment", consLaw, scales, orbitBoundary, speedInterval,
                                           refState.value_, family.value_, sense.value_, shockCurveAttributes.value_,
                                           waveCurveProjection.value_);
  resultFactory.enroll<RarefactionSegment<2>>(
      "Rarefaction Segment", consLaw, scales, boundary, speedInterval, rarefactionOrbitConfig, prototypeComponent,
      refState.value_, family.value_, sense.value_, rarefactionCurveAttributes.value_, waveCurveProjection.value_,
      waveCurveDisplayChoice.value_, discardInadmissibleComponents.value_, waveCurveCriteria);
  resultFactory.enroll<ShockSegment<2>>("Shock Segment", resultFactory, consLaw, scales, prototypeComponent,
                                        refState.value_, family.value_, sense.value_, shockCurveAttributes.value_,
                                        waveCurveProjection.value_, swapStates.value_, waveCurveDisplayChoice.value_,
                                        speedInterval, discardInadmissibleComponents.value_, shockCriteria);
  resultFactory.enroll<CompositeSegment<2>>(
      "Composite Segment", consLaw, scales, grid, parameterGrid, speedInterval, prototypeComponent, refState.value_,
      baseCurve, family.value_, sense.value_, compositeCurveAttributes.value_, waveCurveProjection.value_,
      signsChoice.value_, swapStates.value_, parallelMode.value_, exclusionFactor3D.value_,
      waveCurveDisplayChoice.value_, discardInadmissibleComponents.value_, compositeCriteria);
  // The stand-alone connections of the transitional map and of the saddle
  // to saddle-node search, on the shock of the saddle-saddle connection.
  Line<2>& sectionLine = sotomayorLine;
  resultFactory.enroll<StandaloneSSConnection<2>>("SSConnection", resultFactory, consLaw, scales, boundary,
                                                  profileODEConfig, transitionalAttributes.value_, sectionLine,
                                                  refShockWaveCopy);
  resultFactory.enroll<StandaloneSSNConnection<2>>("SSNConnection", resultFactory, consLaw, scales,
                                                   profileODEConfig, refShockWaveCopy);
}

void ZUL::setupMiscellaneousCommands() {
  // A file name is the rest of the line, blanks and all.
  for (Primal<std::string>* file : {&io.inputFilename, &io.outputFilename, &io.errorFilename})
    commandFactory.enroll<TextLineSettingCommand>(file->notifier_.search_string(), file->notifier_);
  commandSetup.notifierWidget(io.fileType);
  commandSetup.notifierWidget(io.inputMode);
  commandSetup.notifierWidget(io.ignoreInputPanels);
  commandSetup.notifierWidget(io.omitOutputPanels);
  commandSetup.notifierWidget(io.textInputMode);
  commandSetup.notifierWidget(labelText);
  commandFactory.enroll<ReadCommand>("Read", sceneList, modelTitle, falseFlag());
  commandFactory.enroll<ReadCommand>("Read Ignoring Pauses", sceneList, modelTitle, trueFlag());
  // The picked (or typed) state becomes the current state.
  plenar::View2d& state = stateSpaceView();
  commandFactory.enroll<ListenerCommand>("Select State", state, selectStateListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("Select State at point", stateScene, selectedState, selectState);
  commandFactory.enroll<OptimizeSpeedRangeCommand>("Optimize Speed Range", optimizeSpeedRange);
  // One press at the current state (or speed) through the armed listener.
  commandFactory.enroll<ManualStateInputCommand>("Use Current State", state, io.inputMode.value_,
                                                 io.textInputMode.value_);
  commandFactory.enroll<ManualSpeedInputCommand>("Use Current Speed", state, io.inputMode.value_,
                                                 io.textInputMode.value_);
  enrollTwoPointCommands("Label", state, labelListener, stateScene, labeler, labeler.startingPoint_,
                         labeler.endingPoint_);
  enrollTwoPointCommands("Temp Line", state, tempLineListener, stateScene, tempLine, tempLine.startingPoint_,
                         tempLine.endingPoint_);
  enrollTwoPointCommands("Temp Param Line", plotWindows.paramSpaceWindow_, tempParamLineListener, paramScene,
                         tempParamLine, tempParamLine.startingPoint_, tempParamLine.endingPoint_);
}

// The feature panels that exist so far, each with the command of its name,
// which opens and closes it. The command panels take the value of "Omit
// Output Panels" as their quiet flag.
void ZUL::setupPanelCreators() {
  setupModelAndWorkAreaPanels();
  setupHugoniotPanels();
  setupFundamentalCurvePanels();
  setupWaveCurvePanels();
  setupBifurcationLociPanels();
  setupExtensionPanels();
  setupOrbitPanels();
  setupRiemannSimulationPanels();
  setupTableAndConstructionPanels();
  setupGeneralSettingsPanels();
  setupQmfReaderPanel();
}

void ZUL::setupModelAndWorkAreaPanels() {
  // The model, whose conservation-law and viscosity panels the model's hook
  // enrolls, and its tolerances; the work areas.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const model = "Model";
  static std::string const tolerancesSettings = "Tolerances Settings";
  static std::string const workAreas = "WorkAreas";
  static std::string const domainSettings = "Domain Settings";
  static std::string const viewSettings = "View Settings";
  static std::string const workAreaSettings = "WorkArea Settings";
  static std::string const extensionWorkAreaSettings = "Extension WorkArea Settings";
  static std::string const leftWorkAreaSettings = "Left 4D WorkArea Settings";
  static std::string const rightWorkAreaSettings = "Right 4D WorkArea Settings";
  static std::string const left = "Left";
  static std::string const right = "Right";
  enrollPanel<ModelPanel>("Model...", model, consLaw.name(), quiet);
  commandFactory.enroll<PanelCreatorCommand<ViscSettingsPanel>>("Viscosity Params Settings...", panelFactory,
                                                                 falseFlag());
  enrollPanel<TolerancesSettingsPanel>(
      "Tolerances Settings...", tolerancesSettings, weakShockRelativeTolerance.notifier_,
      weakShockAbsoluteTolerance.notifier_, zeroSpeedRelativeTolerance.notifier_, zeroSpeedAbsoluteTolerance.notifier_,
      zeroFluxRelativeTolerance.notifier_, zeroFluxAbsoluteTolerance.notifier_);
  enrollPanel<WorkAreasPanel>("WorkAreas...", workAreas, quiet);
  enrollPanel<DomainSettingsPanel>("Domain Settings...", domainSettings, domainSetting.notifier_,
                                   speedIntervalSetting.notifier_, arclengthIntervalSetting.notifier_);
  enrollPanel<ViewPanel>("View Settings...", viewSettings, viewSetting.notifier_);
  enrollPanel<WorkAreaPanel>("WorkArea Settings...", workAreaSettings, workAreaSetting.notifier_,
                             workAreaResolution.notifier_, parameterResolution1D.notifier_);
  enrollPanel<ExtensionWorkAreaPanel>("Extension WorkArea Settings...", extensionWorkAreaSettings,
                                      extensionWorkAreaSetting.notifier_,
                                      extensionWorkAreaResolution.notifier_,
                                      extensionParameterResolution1D.notifier_);
  enrollPanel<FourDWorkAreaPanel>("Left 4D WorkArea Settings...", leftWorkAreaSettings, left,
                                  leftWorkAreaSetting.notifier_, leftWorkAreaResolution.notifier_);
  enrollPanel<FourDWorkAreaPanel>("Right 4D WorkArea Settings...", rightWorkAreaSettings, right,
                                  rightWorkAreaSetting.notifier_, rightWorkAreaResolution.notifier_);
}

void ZUL::setupHugoniotPanels() {
  // The Hugoniot loci and their settings.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const hugoniotLoci = "Hugoniot Loci";
  static std::string const hugoniotSettings = "Hugoniot Settings";
  enrollPanel<HugoniotPanel>("Hugoniot Loci...", hugoniotLoci, quiet);
  enrollPanel<HugoniotSettingsPanel>("Hugoniot Settings...", hugoniotSettings, contourAlgorithm.notifier_,
                                     sense.notifier_, hugoniotProjection.notifier_, swapStates.notifier_,
                                     speedDisplayChoices.notifier_, hugoniotAttributes.notifier_);
}

void ZUL::setupFundamentalCurvePanels() {
  // The fundamental curves.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const fundamentalCurves = "Fundamental Curves";
  static std::string const fundamentalCurvesSettings = "Fundamental Curves Settings";
  enrollPanel<FundamentalCurvesPanel>("Fundamental Curves...", fundamentalCurves, quiet);
  enrollPanel<FundamentalCurvesSettingsPanel>(
      "Fundamental Curves Settings...", fundamentalCurvesSettings, family.notifier_, sense.notifier_,
      signsChoice.notifier_, stepwiseVerifyConnection.notifier_, rarefactionFlowResolution.notifier_,
      rarefactionCurveAttributes.notifier_, shockCurveAttributes.notifier_, compositeCurveAttributes.notifier_);
  // The configuration of the rarefaction orbits, which the rarefaction
  // curves integrate (handed the profile-only settings as well, which only
  // the profile panel shows).
  static std::string const rarefactionWord = "Rarefaction";
  enrollPanel<OrbitConfigPanel>(
      "Rarefaction Orbit Config...", rarefactionWord, rarefactionODEIntegrator.notifier_,
      rarefactionRelativeTolerance.notifier_, rarefactionAbsoluteTolerance.notifier_,
      rarefactionSteppingMode.notifier_, rarefactionStepSize.notifier_, rarefactionTargetDistance.notifier_,
      rarefactionMinNormIncrement.notifier_, rarefactionSingularityDistance.notifier_,
      rarefactionMinNormRHS.notifier_, rarefactionMaxIntegrationSteps.notifier_, rarefactionArrowSize.notifier_,
      rarefactionArrowSpacing.notifier_, profileTransBdryStepSize.notifier_, profileEquilibriumPerturbation.notifier_,
      profileZeroTolerance.notifier_, profileMaxSSIterations.notifier_, profileSSGapTolerance.notifier_,
      viscosityMatrixType.notifier_, adjugateChoice.notifier_);
}

void ZUL::setupWaveCurvePanels() {
  // The wave curves, with the model's wave-curve commands.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const waveCurves = "Wave Curves";
  static std::string const waveCurveSettings = "Wave Curve Settings";
  enrollPanel<WaveCurvesPanel>("Wave Curves...", waveCurves, modelWidgetsCreators.modelWaveCurvesWidgetsCreator(),
                               quiet);
  enrollPanel<WaveCurveSettingsPanel>(
      "Wave Curve Settings...", waveCurveSettings, family.notifier_, sense.notifier_, waveCurveProjection.notifier_,
      waveCurveBranchType.notifier_, waveCurveDisplayChoice.notifier_, discardInadmissibleComponents.notifier_,
      admissibilityCriteria.notifier_, maxWaveCurveSegments.notifier_, transWaveCurveConnCalcMode.notifier_);
}

void ZUL::setupBifurcationLociPanels() {
  // The bifurcation loci; their settings panel, which takes the model's
  // widgets, is enrolled by the model's hook.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const bifurcationLoci = "Bifurcation Loci";
  enrollPanel<BifurcationLociPanel>("Bifurcation Loci...", boundary.boundaryExtensions(), bifurcationLoci,
                                    quiet);
  commandFactory.enroll<PanelCreatorCommand<BifurcationLociSettingsPanel>>("Bifurcation Loci Settings...",
                                                                            panelFactory, falseFlag());
}

void ZUL::setupExtensionPanels() {
  // The curve extensions.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const extensions = "Extensions";
  static std::string const extensionSettings = "Extension Settings";
  enrollPanel<ExtensionsPanel>("Extensions...", boundary.boundaryExtensions(), extensions, quiet);
  enrollPanel<ExtensionsSettingsPanel>("Extension Settings...", extensionSettings, family.notifier_,
                                       characteristicSide.notifier_, extensionProjection.notifier_,
                                       signsChoice.notifier_, correspondenceMode.notifier_,
                                       exclusionFactor3D.notifier_, extensionCurveAttributes.notifier_);
}

void ZUL::setupOrbitPanels() {
  // The orbits: the orbit commands and settings, the configuration of the
  // profile orbits (with the profile-only settings, which only it shows);
  // the transitional commands, whose settings panel the model's hook
  // enrolls; the teaching steps.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const profileWord = "Profile";
  static std::string const orbits = "Orbits";
  static std::string const orbitsSettings = "Orbits Settings";
  static std::string const transitional = "Transitional";
  static std::string const teachingOrbits = "Teaching Orbits";
  static std::string const teachingTransitional = "Teaching Transitional";
  enrollPanel<OrbitsPanel>("Orbits...", orbits, quiet);
  enrollPanel<OrbitsSettingsPanel>("Orbits Settings...", orbitsSettings, eigenvectorsInfo.notifier_,
                                   incrementMode.notifier_, flowConnCalcMode.notifier_,
                                   profileOrbitAttributes.notifier_, isPoincareSegmentEnabled.notifier_,
                                   profileFlowResolution.notifier_);
  enrollPanel<OrbitConfigPanel>(
      "Profile Orbit Config...", profileWord, profileODEIntegrator.notifier_, profileRelativeTolerance.notifier_,
      profileAbsoluteTolerance.notifier_, profileSteppingMode.notifier_, profileStepSize.notifier_,
      profileTargetDistance.notifier_, profileMinNormIncrement.notifier_, profileSingularityDistance.notifier_,
      profileMinNormRHS.notifier_, profileMaxIntegrationSteps.notifier_, profileArrowSize.notifier_,
      profileArrowSpacing.notifier_, profileTransBdryStepSize.notifier_, profileEquilibriumPerturbation.notifier_,
      profileZeroTolerance.notifier_, profileMaxSSIterations.notifier_, profileSSGapTolerance.notifier_,
      viscosityMatrixType.notifier_, adjugateChoice.notifier_);
  enrollPanel<TransitionalPanel>("Transitional...", transitional,
                                 modelWidgetsCreators.modelTransWidgetsCreator(), quiet);
  static std::string const transitionalGrid = "Transitional Grid";
  enrollPanel<TransitionalGridPanel>("Transitional Grid...", transitionalGrid,
                                     transitionalGridSetting.notifier_, transitionalGridResolution.notifier_);
  commandFactory.enroll<PanelCreatorCommand<TransitionalSettingsPanel>>("Transitional Settings...", panelFactory,
                                                                         falseFlag());
  enrollPanel<TeachingOrbitsPanel>("Teaching Orbits...", teachingOrbits, quiet);
  enrollPanel<TeachingTransitionalPanel>("Teaching Transitional...", teachingTransitional,
                                         modelWidgetsCreators.modelTransWidgetsCreator(), quiet);
}

void ZUL::setupRiemannSimulationPanels() {
  // The Riemann simulation and its settings.
  bool const& quiet = io.omitOutputPanels.value_;
  static std::string const riemannSimulations = "Riemann Simulations";
  static std::string const riemannSimulationConfig = "Riemann Simulation Config";
  enrollPanel<RiemannSimulationPanel>("Riemann Simulations...", riemannSimulations, quiet);
  enrollPanel<RiemannSimulationConfigPanel>(
      "Riemann Simulation Config...", riemannSimulationConfig, upwindFlux.notifier_, diffusionTerm.notifier_,
      constantDiffusion.notifier_, fluxTermImplicity.notifier_, diffusionTermImplicity.notifier_,
      spaceMeshPoints.notifier_, finalSimulationTime.notifier_, cflCondPercentage.notifier_, adaptiveCFL.notifier_,
      adaptiveCFLFrequency.notifier_, speedDomainPercentage.notifier_, riemannSimLeftState.notifier_,
      riemannSimRightState.notifier_, simulationParallel.notifier_, riemannSimPlot.notifier_,
      riemannSimTolerances.notifier_);
}

void ZUL::setupTableAndConstructionPanels() {
  // The stored-result table and the constructions.
  static std::string const table = "Table";
  static std::string const constructions = "Constructions";
  enrollPanel<TablePanel>("Table...", table);
  enrollPanel<ConstructionsPanel>("Constructions...", constructions);
}

void ZUL::setupGeneralSettingsPanels() {
  // The general settings of the run, the same as the settings window's
  // last page.
  static std::string const settings = "Settings";
  static std::string const commandModifiers = "Command Modifiers";
  enrollPanel<SettingsPanel>("Settings...", settings, lowerLeftAreaPlot.notifier_,
                             upperLeftAreaPlot.notifier_, rightAreaPlot.notifier_, calcMode.notifier_,
                             parallelMode.notifier_, commandButtonState.notifier_,
                             io.ignoreInputPanels.notifier_, io.omitOutputPanels.notifier_,
                             axesLabelsToggleGroup.notifier_, axesLabelsSize.notifier_,
                             numberOfAxesLabels.notifier_, lineWidth.notifier_, stippleFactor.notifier_);
  enrollPanel<CommandModifiersPanel>("Command Modifiers...", commandModifiers, saveCurtain.notifier_,
                                     listenerAutomaticSaving.notifier_, outputStyle.notifier_,
                                     pointFrequency.notifier_);
  static std::string const convergenceTest = "Convergence Test";
  enrollPanel<ConvergenceTestPanel>("Convergence Test...", convergenceTest, derivativeOrder.notifier_,
                                    fieldMode.notifier_, matrixEntry.notifier_, tensorEntry.notifier_,
                                    convTestStepSize.notifier_);
}

void ZUL::setupQmfReaderPanel() {
  // The Qmf reader, made anew at every request; its button redraws.
  panelFactory.enroll<ReadFromQmfFilePanel>("Read Wave Curve From Qmf File...", resultFactory, consLaw, scales,
                                            trueFlag());
  commandFactory.enroll<PanelCreatorCommand<ReadFromQmfFilePanel>>("Read Wave Curve From Qmf File...", panelFactory,
                                                                    trueFlag());
}

void ZUL::setupSaveAndReadCommands() {
  // The file commands of the savable results (their panels join with the
  // file panels).
  commandSetup.group("Hugoniot", hugoniotService, io.outputStream);
  // The fundamental curves with a text form; the composite curve's file
  // commands act on the curve itself (the compound that makes it after the
  // rarefaction curve has no text form).
  commandSetup.group("Rarefaction Curve", rarefactionCurve, io.outputStream);
  commandSetup.group("Shock Curve", shockCurve, io.outputStream);
  commandSetup.group("Composite Curve", compositeCurve, io.outputStream);
  // The wave curves, written and read with their links and branches.
  commandSetup.group("Wave Curve", waveCurve, io.outputStream);
  commandSetup.group("Left Wave Curve", leftWaveCurve, io.outputStream);
  commandSetup.group("Right Wave Curve", rightWaveCurve, io.outputStream);
  // The first wave curve of a Qmf file read into each of them and drawn.
  static std::string const qmfTargets[] = {"Wave Curve", "Left Wave Curve", "Right Wave Curve"};
  for (std::string const& name : qmfTargets)
    commandFactory.enroll<ReadFromQmfFileCommand>("Read " + name + " from Qmf file", resultFactory, consLaw, scales,
                                                  name);
  // The classified loci of the whole state space (the coincidence and
  // Bogdanov-Takens loci have no text form: saving them warns).
  commandSetup.group("Inflection", inflectionSelector, io.outputStream);
  commandSetup.group("Coincidence", coincidenceSelector, io.outputStream);
  commandSetup.group("BogdanovTakens", bogdanovTakensSelector, io.outputStream);
  // The loci of pairs of states (no text form: saving them warns).
  commandSetup.group("Double Sonic", doubleSonicSelector, io.outputStream);
  commandSetup.group("Secondary Bifurcation", secBifSelector, io.outputStream);
  // The transitional map's interior and boundary (text and Octave/Matlab
  // forms; reading them back is not implemented).
  commandSetup.group("Transitional Map", transitionalInterior, io.outputStream);
  commandSetup.group("Transitional Boundary", transitionalBoundary, io.outputStream);
  commandSetup.group("Riemann Simulation", riemannSimulation, io.outputStream);
  // The JSON send and receive pairs; the loci of the mode in which they were
  // last made.
  commandSetup.json<DVec2>("RefState", refState);
  commandSetup.json<Sense>("Sense", sense);
  commandSetup.json<UnclassifiedHugoniot<2>>("Unclassified Hugoniot", unclassifiedHugoniotSelector);
  commandSetup.json<Hugoniot<2>>("Hugoniot", hugoniotService);
}

void ZUL::setupConfigurationCommands() {
  setupModelSettingCommands();
  setupWorkAreaSettingCommands();
  setupHugoniotSettingCommands();
  setupFundamentalCurveSettingCommands();
  setupWaveCurveSettingCommands();
  setupExtensionSettingCommands();
  setupBifurcationLociSettingCommands();
  setupRiemannSimulationSettingCommands();
  setupProfileSettingCommands();
  setupToleranceSettingCommands();
  setupTransitionalSettingCommands();
  setupRunSettingCommands();
  setupAttributeSettingCommands();
  setupSpecialPointCommands();
}

void ZUL::setupModelSettingCommands() {
  // The law's flux parameters, the convergence checks of its fields, the
  // contour algorithm, the shock speed that sets the profile system, and the
  // viscosity.
  CommandSetup& c = commandSetup;
  c.notifierWidget(consLaw.fluxParamsNotifier());
  c.notifierWidget(derivativeOrder);
  c.notifierWidget(fieldMode);
  c.notifierWidget(matrixEntry);
  c.notifierWidget(tensorEntry);
  c.notifierWidget(contourAlgorithm);
  c.notifierWidget(convTestStepSize);
  c.notifierWidget(setSystemViaShockSpeed);
  c.notifierWidget(viscosityMatrixType);
  c.notifierWidget(consLaw.viscParamsNotifier());
  c.notifierWidget(adjugateChoice);
}

void ZUL::setupWorkAreaSettingCommands() {
  // The domain, the work areas and the view: their corners and resolutions,
  // the picks of each with the mouse and the commands that copy one onto
  // another; the intervals of speed, time and arclength.
  CommandSetup& c = commandSetup;
  plenar::View2d& state = stateSpaceView();
  WorkArea<2>& domainArea = domainSetting.notifier_.workArea_;
  WorkArea<2>& viewArea = viewSetting.notifier_.workArea_;
  // The commands that copy one work area onto another (the copy republishes
  // the target; its own line replays it).
  auto agree = [this](std::string const& name, WorkArea<2>& source, WorkAreaController<2>& target) {
    commandFactory.enroll<AgreeAreasCommand>(name, source, target.notifier_);
  };
  enrollCorners(c, domainSetting);
  agree("Set Domain to WorkArea", workAreaSetting.notifier_.workArea_, domainSetting);
  c.notifierWidget(parameterResolution1D);
  c.notifierWidget(extensionParameterResolution1D);
  enrollCorners(c, workAreaSetting);
  c.notifierWidget(workAreaResolution);
  // The work areas picked with the mouse in the state-space window: a pick
  // is echoed as the corners, which the " at points" form reads back into
  // the work area before it publishes the whole box.
  enrollTwoPointCommands("Select WorkArea", state, selectWorkAreaListener, stateScene,
                         workAreaSetting.notifier_.compoundResult_, mainWorkArea.lower_, mainWorkArea.upper_);
  agree("Reset WorkArea to Domain", domainArea, workAreaSetting);
  agree("Set WorkArea to View", viewArea, workAreaSetting);
  enrollCorners(c, viewSetting);
  c.notifierWidget(speedIntervalSetting);
  // The time interval and the corners of the parameter and 3-D work areas:
  // what their journal lines replay.
  c.notifierWidget(timeIntervalSetting);
  enrollCorners(c, paramWorkAreaSetting);
  enrollCorners(c, stateSpeedWorkAreaSetting);
  enrollCorners(c, leftWaveManifoldWorkAreaSetting);
  enrollCorners(c, rightWaveManifoldWorkAreaSetting);
  c.notifierWidget(arclengthIntervalSetting);
  enrollTwoPointCommands("Select View", state, selectViewListener, stateScene, viewSetting.notifier_.compoundResult_,
                         viewWorkArea.lower_, viewWorkArea.upper_);
  agree("Reset View to Domain", domainArea, viewSetting);
  agree("Set View to WorkArea", workAreaSetting.notifier_.workArea_, viewSetting);
  agree("Set View to Left WorkArea", leftWorkAreaSetting.notifier_.workArea_, viewSetting);
  agree("Set View to Right WorkArea", rightWorkAreaSetting.notifier_.workArea_, viewSetting);
  agree("Set View to Extension WorkArea", extensionWorkAreaSetting.notifier_.workArea_, viewSetting);
  enrollCorners(c, leftWorkAreaSetting);
  c.notifierWidget(leftWorkAreaResolution);
  enrollCorners(c, rightWorkAreaSetting);
  c.notifierWidget(rightWorkAreaResolution);
  enrollTwoPointCommands("Select Left WorkArea", state, selectLeftWorkAreaListener, stateScene,
                         leftWorkAreaSetting.notifier_.compoundResult_, leftWorkArea.lower_, leftWorkArea.upper_);
  enrollTwoPointCommands("Select Right WorkArea", state, selectRightWorkAreaListener, stateScene,
                         rightWorkAreaSetting.notifier_.compoundResult_, rightWorkArea.lower_, rightWorkArea.upper_);
  // The boxes of the two wave-manifold spaces, given by their corners.
  using DVec3 = VecMat::FixedVector<double, 3>;
  commandFactory.enroll<AtTypesCommand<DVec3, DVec3>>("Left Wave Manifold WorkArea at points", leftWaveManifoldScene,
                                                      leftWaveManifoldWorkAreaSetting.notifier_.compoundResult_,
                                                      leftWaveManifoldWorkArea.lower_, leftWaveManifoldWorkArea.upper_);
  agree("Set Left WorkArea to View", viewArea, leftWorkAreaSetting);
  agree("Reset Left WorkArea to Domain", domainArea, leftWorkAreaSetting);
  commandFactory.enroll<AtTypesCommand<DVec3, DVec3>>(
      "Right Wave Manifold WorkArea at points", rightWaveManifoldScene,
      rightWaveManifoldWorkAreaSetting.notifier_.compoundResult_, rightWaveManifoldWorkArea.lower_,
      rightWaveManifoldWorkArea.upper_);
  agree("Set Right WorkArea to View", viewArea, rightWorkAreaSetting);
  agree("Reset Right WorkArea to Domain", domainArea, rightWorkAreaSetting);
  enrollCorners(c, extensionWorkAreaSetting);
  c.notifierWidget(extensionWorkAreaResolution);
  enrollTwoPointCommands("Select Extension WorkArea", state, selectExtensionWorkAreaListener, stateScene,
                         extensionWorkAreaSetting.notifier_.compoundResult_, extensionWorkArea.lower_,
                         extensionWorkArea.upper_);
  agree("Set Extension WorkArea to View", viewArea, extensionWorkAreaSetting);
  agree("Reset Extension WorkArea to Domain", domainArea, extensionWorkAreaSetting);
}

void ZUL::setupHugoniotSettingCommands() {
  // The Hugoniot loci: the sense, the projection and the speeds shown.
  CommandSetup& c = commandSetup;
  c.notifierWidget(sense);
  c.notifierWidget(hugoniotProjection);
  c.notifierWidget(speedDisplayChoices);
}

void ZUL::setupFundamentalCurveSettingCommands() {
  // The fundamental curves: the family, the signs, the stepwise check of
  // connections and the integration of the rarefaction orbits.
  CommandSetup& c = commandSetup;
  c.notifierWidget(family);
  c.notifierWidget(signsChoice);
  c.notifierWidget(stepwiseVerifyConnection);
  c.notifierWidget(rarefactionODEIntegrator);
  c.notifierWidget(rarefactionRelativeTolerance);
  c.notifierWidget(rarefactionAbsoluteTolerance);
  c.notifierWidget(rarefactionSteppingMode);
  c.notifierWidget(rarefactionStepSize);
  c.notifierWidget(rarefactionTargetDistance);
  c.notifierWidget(rarefactionMinNormIncrement);
  c.notifierWidget(rarefactionSingularityDistance);
  c.notifierWidget(rarefactionMinNormRHS);
  c.notifierWidget(rarefactionMaxIntegrationSteps);
  c.notifierWidget(rarefactionArrowSize);
  c.notifierWidget(rarefactionArrowSpacing);
  c.notifierWidget(rarefactionFlowResolution);
}

void ZUL::setupWaveCurveSettingCommands() {
  // The wave curves: branches, display, projection, admissibility, the
  // number of segments and the transitional wave-curve connection's mode.
  CommandSetup& c = commandSetup;
  c.notifierWidget(waveCurveBranchType);
  c.notifierWidget(waveCurveDisplayChoice);
  c.notifierWidget(waveCurveProjection);
  c.notifierWidget(discardInadmissibleComponents);
  c.notifierWidget(admissibilityCriteria);
  c.notifierWidget(maxWaveCurveSegments);
  c.notifierWidget(transWaveCurveConnCalcMode);
}

void ZUL::setupExtensionSettingCommands() {
  // The extensions: the correspondence, the characteristic side, the
  // projection and the exclusion factor.
  CommandSetup& c = commandSetup;
  c.notifierWidget(correspondenceMode);
  c.notifierWidget(characteristicSide);
  c.notifierWidget(extensionProjection);
  c.notifierWidget(exclusionFactor3D);
}

void ZUL::setupBifurcationLociSettingCommands() {
  // The loci of pairs of states: the families of the left and right states
  // and wave curves, the swap of the states, the projections and the
  // exclusion factor.
  CommandSetup& c = commandSetup;
  c.notifierWidget(leftFamily);
  c.notifierWidget(rightFamily);
  c.notifierWidget(leftWaveCurveFamily);
  c.notifierWidget(rightWaveCurveFamily);
  c.notifierWidget(swapStates);
  c.notifierWidget(doubleSonicProjection);
  c.notifierWidget(secondaryBifurcationProjection);
  c.notifierWidget(exclusionFactor4D);
}

void ZUL::setupRiemannSimulationSettingCommands() {
  // The Riemann simulation: its tolerances, scheme, mesh, time and plot.
  CommandSetup& c = commandSetup;
  c.notifierWidget(riemannSimTolerances);
  c.notifierWidget(upwindFlux);
  c.notifierWidget(diffusionTerm);
  c.notifierWidget(constantDiffusion);
  c.notifierWidget(fluxTermImplicity);
  c.notifierWidget(diffusionTermImplicity);
  c.notifierWidget(spaceMeshPoints);
  c.notifierWidget(adaptiveCFL);
  // Not in the settings panel's list, but its widget writes this line.
  c.notifierWidget(adaptiveCFLFrequency);
  c.notifierWidget(finalSimulationTime);
  c.notifierWidget(cflCondPercentage);
  c.notifierWidget(speedDomainPercentage);
  c.notifierWidget(simulationParallel);
  c.notifierWidget(riemannSimPlot);
}

void ZUL::setupProfileSettingCommands() {
  // Viscous profiles: the switch of the eigen-directions, the profile
  // orbit's increment, the profile orbit settings and the Poincare section.
  CommandSetup& c = commandSetup;
  c.notifierWidget(eigenvectorsInfo);
  c.notifierWidget(incrementMode);
  c.notifierWidget(flowConnCalcMode);
  c.notifierWidget(profileODEIntegrator);
  c.notifierWidget(profileRelativeTolerance);
  c.notifierWidget(profileAbsoluteTolerance);
  c.notifierWidget(profileSteppingMode);
  c.notifierWidget(profileStepSize);
  c.notifierWidget(profileTargetDistance);
  c.notifierWidget(profileMinNormIncrement);
  c.notifierWidget(profileSingularityDistance);
  c.notifierWidget(profileMinNormRHS);
  c.notifierWidget(profileArrowSize);
  c.notifierWidget(profileArrowSpacing);
  c.notifierWidget(profileMaxIntegrationSteps);
  c.notifierWidget(profileEquilibriumPerturbation);
  c.notifierWidget(profileZeroTolerance);
  c.notifierWidget(profileSSGapTolerance);
  c.notifierWidget(profileTransBdryStepSize);
  c.notifierWidget(profileFlowResolution);
  c.notifierWidget(profileMaxSSIterations);
  c.notifierWidget(isPoincareSegmentEnabled);
}

void ZUL::setupToleranceSettingCommands() {
  // The tolerances of weak shocks, zero speeds and zero fluxes.
  CommandSetup& c = commandSetup;
  c.notifierWidget(weakShockRelativeTolerance);
  c.notifierWidget(weakShockAbsoluteTolerance);
  c.notifierWidget(zeroSpeedRelativeTolerance);
  c.notifierWidget(zeroSpeedAbsoluteTolerance);
  c.notifierWidget(zeroFluxRelativeTolerance);
  c.notifierWidget(zeroFluxAbsoluteTolerance);
}

void ZUL::setupTransitionalSettingCommands() {
  // The transitional map: its grid, the modes of its connections and
  // bisections, and the view of its correspondence.
  CommandSetup& c = commandSetup;
  enrollCorners(c, transitionalGridSetting);
  c.notifierWidget(transitionalGridResolution);
  c.notifierWidget(ssConnCalcMode);
  c.notifierWidget(showSSBisectionSteps);
  c.notifierWidget(showSSNBisectionSteps);
  c.notifierWidget(transitionalGridCalculation);
  c.notifierWidget(transCorrespViewMode);
}

void ZUL::setupRunSettingCommands() {
  // The run: point frequency, curtains, parallel and calculation modes,
  // command buttons, lines, plots and axes, the listeners' saving and the
  // output style; the surface curve and the current state and speed.
  CommandSetup& c = commandSetup;
  c.notifierWidget(pointFrequency);
  c.notifierWidget(saveCurtain);
  c.notifierWidget(parallelMode);
  c.notifierWidget(calcMode);
  c.notifierWidget(noPrecalculation);
  c.notifierWidget(commandButtonState);
  c.notifierWidget(lineWidth);
  c.notifierWidget(stippleFactor);
  c.notifierWidget(lowerLeftAreaPlot);
  c.notifierWidget(upperLeftAreaPlot);
  c.notifierWidget(rightAreaPlot);
  c.notifierWidget(axesLabelsToggleGroup);
  c.notifierWidget(axesLabelsSize);
  c.notifierWidget(numberOfAxesLabels);
  c.notifierWidget(listenerAutomaticSaving);
  c.notifierWidget(outputStyle);
  // The surface curve is a command name of any number of words: its line
  // keeps the whole argument text.
  commandFactory.enroll<TextLineSettingCommand>(curtainSurfaceCurve.notifier_.search_string(),
                                                curtainSurfaceCurve.notifier_);
  c.notifierWidget(CurrentStateSpeed<2>::currentStateSpeedNotifier().state_);
  c.notifierWidget(CurrentStateSpeed<2>::currentStateSpeedNotifier().speed_);
}

void ZUL::setupAttributeSettingCommands() {
  // The transitional map's projection and the drawing attributes of the
  // results.
  CommandSetup& c = commandSetup;
  c.notifierWidget(transitionalMapProjection);
  c.notifierWidget(hugoniotAttributes);
  c.notifierWidget(shockCurveAttributes);
  c.notifierWidget(rarefactionCurveAttributes);
  c.notifierWidget(compositeCurveAttributes);
  c.notifierWidget(inflectionAttributes);
  c.notifierWidget(doubleSonicAttributes);
  c.notifierWidget(secondaryBifurcationAttributes);
  c.notifierWidget(extensionCurveAttributes);
  c.notifierWidget(profileOrbitAttributes);
  c.notifierWidget(transitionalAttributes);
}

void ZUL::setupSpecialPointCommands() {
  // The special points: Start is the start of the profile orbit, Guess the
  // picked state that every closest-point search starts from, OppState the
  // state those searches answer.
  CommandSetup& c = commandSetup;
  commandFactory.enroll<ChoiceCommand<DVec2>>("Start", orbitPoint);
  c.notifierWidget(boundarySide);
  commandFactory.enroll<ChoiceCommand<DVec2>>("RefState", refState.value_);
  commandFactory.enroll<ChoiceCommand<DVec2>>("Guess", clickPoint);
  commandFactory.enroll<ChoiceCommand<DVec2>>("OppState", secondState);
}

// The commands that compute and draw, in the order of their families.
void ZUL::setupResultCommands() {
  setupConsLawCheckCommands();
  setupHugoniotCommands();
  setupFundamentalCurveCommands();
  setupWaveCurveCommands();
  setupLociCommands();
  setupExtensionPackageCommands();
  setupRiemannSimulationCommands();
  setupOrbitCommands();
  setupTransitionalCommands();
  setupListenerCommands();
}

void ZUL::setupConsLawCheckCommands() {
  // The convergence checks of the law's fields: at the tester's own point, over the grid, the error flow, and the error
  // of one entry at the Guess point.
  plenar::View2d& state = stateSpaceView();
  enrollOnePointCommands("ConsLaw Convergence", state, consLawConvergenceListener, stateSceneList, pointTester,
                         pointTester.testPoint());
  commandFactory.enroll<ResultCommand>("ConsLaw Convergence on Grid", stateSceneList, gridTester);
  commandFactory.enroll<ResultCommand>("ConsLaw Error Flow", stateSceneList, errorFlow);
  enrollOnePointCommands("Show ConsLaw Error", state, showConsLawErrorListener, stateSceneList, showError, clickPoint);
  // The derivative checks of the profile field, then the pick of the flux parameters in the parameter window.
  jetDebugging.commandsGroupSetup("Profile ODE Jet", state);
  commandFactory.enroll<ListenerCommand>("Select Flux Params", plotWindows.paramSpaceWindow_,
                                         selectFluxParamsListener);
}

void ZUL::setupHugoniotCommands() {
  // The Hugoniot loci of "RefState", their consults, the shock-wave choice and the closest points and curtains of the
  // loci (every search starts from the Guess point). The shock of the classified locus of "RefState" nearest to the
  // Guess point becomes the reference shock; every form of "Shock Wave" is bound to that choice, so a click's echo
  // ("Shock Wave at point") replays the choice and draws no second locus.
  plenar::View2d& state = stateSpaceView();
  enrollOnePointCommands("Unclassified Hugoniot", state, unclassifiedHugoniotListener, resultSceneList,
                         unclassifiedHugoniotSelector, refState.value_);
  enrollOnePointCommands("Hugoniot", state, hugoniotListener, resultSceneList, hugoniotService, refState.value_);
  enrollTwoPointCommands("Hugoniot Classification", state, hugoniotClassificationListener, stateScene,
                         hugoniotSigns, hugoniotSigns.startingPoint_, hugoniotSigns.endingPoint_);
  enrollTwoPointCommands("Hugoniot Speeds", state, hugoniotSpeedsListener, stateScene, hugoniotSpeeds,
                         hugoniotSpeeds.startingPoint_, hugoniotSpeeds.endingPoint_);
  enrollTwoPointCommands("Change Point Type", state, changePointTypeListener, stateScene, closestChangePointConsult,
                         closestChangePointConsult.startingPoint_, closestChangePointConsult.endingPoint_);
  enrollOnePointCommands("Shock Wave", state, shockWaveListener, stateSceneList, shockWaveChoice, clickPoint);
  enrollOnePointCommands("Unclassified Hugoniot Closest Point", state, unclassifiedHugoniotClosestPointListener,
                         stateSceneList, unclassifiedHugoniotClosestPoint, clickPoint);
  enrollOnePointCommands("Unclassified Hugoniot Curtain", state, unclassifiedHugoniotCurtainListener,
                         resultSceneList, unclassifiedHugoniotCurtain, clickPoint);
  enrollOnePointCommands("Hugoniot Closest Point", state, hugoniotClosestPointListener, resultSceneList,
                         hugoniotClosestPoint, clickPoint);
  enrollOnePointCommands("Hugoniot Curtain", state, hugoniotCurtainListener, resultSceneList, hugoniotCurtain,
                         clickPoint);
}

void ZUL::setupFundamentalCurveCommands() {
  // The fundamental curves of "RefState" (the composite curve and the rarefaction extensions after the rarefaction
  // curve, whose last make they extend), the connection verifiers at the Guess point, the closest points and curtains
  // of the curves, and the viscous signs between two points of the classified rarefaction extension and its three
  // correspondences at the Guess point.
  plenar::View2d& state = stateSpaceView();
  enrollOnePointCommands("Integral Curve", state, integralCurveListener, resultSceneList, integralCurve,
                         refState.value_);
  enrollOnePointCommands("Rarefaction Curve", state, rarefactionCurveListener, resultSceneList, rarefactionCurve,
                         refState.value_);
  commandFactory.enroll<ResultCommand>("Rarefaction Flow", resultSceneList, rarefactionFlow);
  commandFactory.enroll<RedrawCommand>("Redraw Rarefaction Flow", resultSceneList, rarefactionFlow);
  enrollOnePointCommands("Shock Curve", state, shockCurveListener, resultSceneList, shockCurve, refState.value_);
  enrollOnePointCommands("Shock Connection Verifier", state, shockConnectionVerifierListener, stateSceneList,
                         shockConnectionVerifierGroup, clickPoint);
  enrollOnePointCommands("Unclassified Rarefaction Curve Extension", state,
                         unclassifiedRarefactionCurveExtensionListener, stateSceneList, rarefactionExtension,
                         refState.value_);
  enrollOnePointCommands("Rarefaction Curve Extension", state, rarefactionCurveExtensionListener, resultSceneList,
                         rarefactionExtensionGroup, refState.value_);
  enrollOnePointCommands("Composite Curve", state, compositeCurveListener, resultSceneList, compositeCurveGroup,
                         refState.value_);
  enrollOnePointCommands("Composite Connection Verifier", state, compositeConnectionVerifierListener,
                         stateSceneList, compositeConnectionVerifierGroup, clickPoint);
  enrollOnePointCommands("Integral Curve Closest Point", state, integralCurveClosestPointListener, resultSceneList,
                         integralCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Integral Curve Curtain", state, integralCurveCurtainListener, stateSceneList,
                         integralCurveCurtain, clickPoint);
  enrollOnePointCommands("Rarefaction Curve Closest Point", state, rarefactionCurveClosestPointListener,
                         resultSceneList, rarefactionCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Rarefaction Curve Curtain", state, rarefactionCurveCurtainListener, stateSceneList,
                         rarefactionCurveCurtain, clickPoint);
  enrollOnePointCommands("Shock Curve Closest Point", state, shockCurveClosestPointListener, resultSceneList,
                         shockCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Shock Curve Curtain", state, shockCurveCurtainListener, stateSceneList, shockCurveCurtain,
                         clickPoint);
  enrollOnePointCommands("Rarefaction Curve Extension Closest Point", state,
                         rarefactionCurveExtensionClosestPointListener, resultSceneList,
                         rarefactionExtensionClosestPoint, clickPoint);
  enrollOnePointCommands("Rarefaction Curve Extension Curtain", state, rarefactionCurveExtensionCurtainListener,
                         stateSceneList, rarefactionExtensionCurtain, clickPoint);
  enrollOnePointCommands("Composite Curve Closest Point", state, compositeCurveClosestPointListener,
                         resultSceneList, compositeCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Composite Curve Curtain", state, compositeCurveCurtainListener, stateSceneList,
                         compositeCurveCurtain, clickPoint);
  enrollTwoPointCommands("Rarefaction Curve Extension Classification", state,
                         rarefactionCurveExtensionClassificationListener, stateScene, rarefactionExtensionSigns,
                         rarefactionExtensionSigns.startingPoint_, rarefactionExtensionSigns.endingPoint_);
  enrollCorrespondenceGroups(commandFactory, "Rarefaction Curve Extension", state, stateScene, clickPoint,
                             rarefactionCurveExtensionCorrespondenceListener, rarefactionExtensionCorrespondence,
                             rarefactionCurveExtensionFlowCorrespondenceListener,
                             rarefactionExtensionFlowCorrespondence,
                             rarefactionCurveExtensionInvariantManifoldsCorrespondenceListener,
                             rarefactionExtensionInvariantManifoldsCorrespondence);
}

void ZUL::setupWaveCurveCommands() {
  // The segments and wave curves of "RefState", the wave group and the Riemann problem at the Guess point, and the
  // closest points on the segments and wave curves.
  plenar::View2d& state = stateSpaceView();
  enrollOnePointCommands("RefState Segment", state, refStateSegmentListener, resultSceneList, refStateSegment,
                         refState.value_);
  enrollOnePointCommands("Rarefaction Segment", state, rarefactionSegmentListener, resultSceneList,
                         rarefactionSegment, refState.value_);
  enrollOnePointCommands("Shock Segment", state, shockSegmentListener, resultSceneList, shockSegment,
                         refState.value_);
  enrollOnePointCommands("Wave Curve", state, waveCurveListener, resultSceneList, waveCurve, refState.value_);
  enrollOnePointCommands("Wave Group", state, waveGroupListener, resultSceneList, waveGroupCompound, clickPoint);
  enrollOnePointCommands("Left Wave Curve", state, leftWaveCurveListener, resultSceneList, leftWaveCurve,
                         refState.value_);
  enrollOnePointCommands("Right Wave Curve", state, rightWaveCurveListener, resultSceneList, rightWaveCurve,
                         refState.value_);
  enrollOnePointCommands("Riemann Problem", state, riemannProblemListener, resultSceneList, riemannProblemCompound,
                         clickPoint);
  enrollOnePointCommands("RefState Segment Closest Point", state, refStateSegmentClosestPointListener,
                         resultSceneList, refStateSegmentClosestPoint, clickPoint);
  enrollOnePointCommands("Rarefaction Segment Closest Point", state, rarefactionSegmentClosestPointListener,
                         resultSceneList, rarefactionSegmentClosestPoint, clickPoint);
  enrollOnePointCommands("Shock Segment Closest Point", state, shockSegmentClosestPointListener, resultSceneList,
                         shockSegmentClosestPoint, clickPoint);
  enrollOnePointCommands("Wave Curve Closest Point", state, waveCurveClosestPointListener, resultSceneList,
                         waveCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Left Wave Curve Closest Point", state, leftWaveCurveClosestPointListener,
                         resultSceneList, leftWaveCurveClosestPoint, clickPoint);
  enrollOnePointCommands("Right Wave Curve Closest Point", state, rightWaveCurveClosestPointListener,
                         resultSceneList, rightWaveCurveClosestPoint, clickPoint);
  // Picks on the wave curve: the state found becomes "RefState" and its speed `speed`. A pick echoes "-at point: " and
  // "-at speed: "; the two replay forms set "RefState" and then make at the speed with the profile system set by that
  // speed, as the pick did.
  commandFactory.enroll<ListenerCommand>("Wave Curve Flow Correspondence", state,
                                         waveCurveFlowCorrespondenceListener);
  commandFactory.enroll<ChoiceCommand<DVec2>>("Wave Curve Flow Correspondence at point", refState.value_);
  commandFactory.enroll<SpeedGivenCommand>("Wave Curve Flow Correspondence at speed", stateScene, speed,
                                           choiceShockProfileFlow, setSystemViaShockSpeed.value_);
  commandFactory.enroll<ListenerCommand>("Wave Curve Invariant Manifolds Correspondence", state,
                                         waveCurveInvariantManifoldsCorrespondenceListener);
  commandFactory.enroll<ChoiceCommand<DVec2>>("Wave Curve Invariant Manifolds Correspondence at point",
                                              refState.value_);
  commandFactory.enroll<SpeedGivenCommand>("Wave Curve Invariant Manifolds Correspondence at speed", stateScene,
                                           speed, stateEquilibriaInvariantManifolds, setSystemViaShockSpeed.value_);
  commandFactory.enroll<ChoiceCommand<DVec2>>("Wave Curve InvManCorrespondence at point", refState.value_);
  commandFactory.enroll<AtTypeCommand<double>>("Wave Curve InvManCorrespondence at speed", stateScene, speed,
                                               stateEquilibriaInvariantManifolds);
}

void ZUL::setupLociCommands() {
  // The loci of the whole state space and of pairs of states, then their closest points and curtains (from the Guess
  // point), the consults and the correspondences of the two loci of pairs.
  plenar::View2d& state = stateSpaceView();
  enrollWholeSpaceCommands("Unclassified Inflection", stateSceneList, unclassifiedInflectionSelector);
  enrollWholeSpaceCommands("Inflection", resultSceneList, inflectionSelector);
  enrollWholeSpaceCommands("Coincidence", resultSceneList, coincidenceSelector);
  enrollWholeSpaceCommands("BogdanovTakens", resultSceneList, bogdanovTakensSelector);
  enrollWholeSpaceCommands("Unclassified Double Sonic", stateSceneList, unclassifiedDoubleSonicSelector);
  enrollWholeSpaceCommands("Double Sonic", resultSceneList, doubleSonicSelector);
  enrollWholeSpaceCommands("Unclassified Secondary Bifurcation", stateSceneList, unclassifiedSecBifSelector);
  enrollWholeSpaceCommands("Secondary Bifurcation", resultSceneList, secBifSelector);
  enrollWholeSpaceCommands("ConstEigenDir Level Curves", stateSceneList, constEigenDirLevelCurves);
  enrollOnePointCommands("Inflection Closest Point", state, inflectionClosestPointListener, resultSceneList,
                         inflectionClosestPoint, clickPoint);
  enrollOnePointCommands("Inflection Curtain", state, inflectionCurtainListener, stateSceneList, inflectionCurtain,
                         clickPoint);
  enrollOnePointCommands("Coincidence Closest Point", state, coincidenceClosestPointListener, resultSceneList,
                         coincidenceClosestPoint, clickPoint);
  enrollOnePointCommands("Coincidence Curtain", state, coincidenceCurtainListener, stateSceneList,
                         coincidenceCurtain, clickPoint);
  enrollOnePointCommands("BogdanovTakens Closest Point", state, bogdanovTakensClosestPointListener,
                         resultSceneList, bogdanovTakensClosestPoint, clickPoint);
  enrollOnePointCommands("BogdanovTakens Curtain", state, bogdanovTakensCurtainListener, stateSceneList,
                         bogdanovTakensCurtain, clickPoint);
  enrollOnePointCommands("Double Sonic Closest Point", state, doubleSonicClosestPointListener, resultSceneList,
                         doubleSonicClosestPoint, clickPoint);
  enrollOnePointCommands("Double Sonic Curtain", state, doubleSonicCurtainListener, stateSceneList,
                         doubleSonicCurtain, clickPoint);
  enrollOnePointCommands("Secondary Bifurcation Closest Point", state, secondaryBifurcationClosestPointListener,
                         resultSceneList, secBifClosestPoint, clickPoint);
  enrollOnePointCommands("Secondary Bifurcation Curtain", state, secondaryBifurcationCurtainListener,
                         stateSceneList, secBifCurtain, clickPoint);
  enrollTwoPointCommands("Double Sonic Classification", state, doubleSonicClassificationListener, stateScene,
                         doubleSonicSigns, doubleSonicSigns.startingPoint_, doubleSonicSigns.endingPoint_);
  enrollOnePointCommands("Double Sonic Correspondence", state, doubleSonicCorrespondenceListener, resultSceneList,
                         doubleSonicCorrespondenceSelector, clickPoint);
  enrollOnePointCommands("Double Sonic Flow Correspondence", state, doubleSonicFlowCorrespondenceListener,
                         stateSceneList, doubleSonicFlowCorrespondence, clickPoint);
  enrollOnePointCommands("Double Sonic Invariant Manifolds Correspondence", state,
                         doubleSonicInvariantManifoldsCorrespondenceListener, stateSceneList,
                         doubleSonicInvariantManifoldsCorrespondence, clickPoint);
  enrollTwoPointCommands("Secondary Bifurcation Classification", state, secondaryBifurcationClassificationListener,
                         stateScene, secBifSigns, secBifSigns.startingPoint_, secBifSigns.endingPoint_);
  enrollOnePointCommands("Secondary Bifurcation Correspondence", state, secondaryBifurcationCorrespondenceListener,
                         resultSceneList, secBifCorrespondenceSelector, clickPoint);
  enrollOnePointCommands("Secondary Bifurcation Flow Correspondence", state,
                         secondaryBifurcationFlowCorrespondenceListener, stateSceneList, secBifFlowCorrespondence,
                         clickPoint);
  enrollOnePointCommands("Secondary Bifurcation Invariant Manifolds Correspondence", state,
                         secondaryBifurcationInvariantManifoldsCorrespondenceListener, stateSceneList,
                         secBifInvariantManifoldsCorrespondence, clickPoint);
}

void ZUL::setupExtensionPackageCommands() {
  // The classified extension packages, then those of the curves in the extension work area, each over the
  // state-space window and scene, the result scene list and the Guess point.
  plenar::View2d& state = stateSpaceView();
  auto package = [&](std::string const& name, auto& commands) {
    commands.commandsGroupSetup(name, state, stateScene, resultSceneList, clickPoint, io.outputStream);
  };
  package("Hugoniot", hugoniotExtensionPackage);
  package("Shock Curve", shockCurveExtensionPackage);
  package("Composite Curve", compositeCurveExtensionPackage);
  package("Wave Curve", waveCurveExtensionPackage);
  package("Left Wave Curve", leftWaveCurveExtensionPackage);
  package("Right Wave Curve", rightWaveCurveExtensionPackage);
  package("Boundary", boundaryExtensionPackage);
  package("Inflection", inflectionExtensionPackage);
  package("Coincidence", coincidenceExtensionPackage);
  package("BogdanovTakens", bogdanovTakensExtensionPackage);
  package("Double Sonic", doubleSonicExtensionPackage);
  package("Secondary Bifurcation", secBifExtensionPackage);
  package("Transitional Boundary", transMapExtensionPackage);
  package("Hugoniot WorkArea", hugoniotWorkAreaExtensionPackage);
  package("Shock Curve WorkArea", shockCurveWorkAreaExtensionPackage);
  package("Composite Curve WorkArea", compositeCurveWorkAreaExtensionPackage);
  package("Wave Curve WorkArea", waveCurveWorkAreaExtensionPackage);
  package("Inflection WorkArea", inflectionWorkAreaExtensionPackage);
  package("Coincidence WorkArea", coincidenceWorkAreaExtensionPackage);
  package("BogdanovTakens WorkArea", bogdanovTakensWorkAreaExtensionPackage);
  package("Double Sonic WorkArea", doubleSonicWorkAreaExtensionPackage);
  package("Secondary Bifurcation WorkArea", secBifWorkAreaExtensionPackage);
  package("Transitional Boundary WorkArea", transMapWorkAreaExtensionPackage);
}

void ZUL::setupRiemannSimulationCommands() {
  // The Riemann simulation: its two states, the run, and the states picked or given.
  plenar::View2d& state = stateSpaceView();
  commandSetup.notifierWidget(riemannSimLeftState);
  commandSetup.notifierWidget(riemannSimRightState);
  enrollWholeSpaceCommands("Riemann Simulation", resultSceneList, riemannSimulation);
  commandFactory.enroll<ListenerCommand>("Riemann Sim. Left State", state, riemannSimLeftStateListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("Riemann Sim. Left State at point", stateScene,
                                             riemannSimulation.leftState, leftSimulationPoint);
  commandFactory.enroll<ListenerCommand>("Riemann Sim. Right State", state, riemannSimRightStateListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("Riemann Sim. Right State at point", stateScene,
                                             riemannSimulation.rightState, rightSimulationPoint);
}

void ZUL::setupOrbitCommands() {
  // Equilibria, profile orbits, eigenvectors, profile flows and invariant manifolds. The first equilibrium is the
  // classified locus of "RefState"; at a point the shock is picked on the Hugoniot locus nearest to the Guess point, at
  // a speed the computation is that of "RefState" and the chosen speed. Then the Poincare section, the Sotomayor line
  // and the saddle-saddle connection at the Guess point, or dragged with "RefState".
  plenar::View2d& state = stateSpaceView();
  enrollOnePointCommands("First Equilibrium", state, hugoniotListener, stateSceneList, hugoniotService,
                         refState.value_);
  enrollPointSpeedCommands("Equilibria", state, equilibriaListener, stateSceneList, choiceEquilibria, clickPoint,
                           speed, stateEquilibria);
  enrollOnePointCommands("Second Equilibrium", state, secondEquilibriumListener, stateSceneList, secondEquilibrium,
                         clickPoint);
  enrollOnePointCommands("Profile Orbit", state, profileOrbitListener, stateSceneList, profileOrbitGroup,
                         orbitPoint);
  commandFactory.enroll<ResultCommand>("Isocline", stateSceneList, isocline);
  enrollOnePointCommands("Shock Eigenvectors", state, shockEigenvectorsListener, stateSceneList,
                         choiceShockEigenvectors, clickPoint);
  enrollPointSpeedCommands("All Eigenvectors", state, allEigenvectorsListener, stateSceneList,
                           choiceStateEigenvectors, clickPoint, speed, stateEquilibriaEigenvectors);
  enrollPointSpeedCommands("Profile Flow", state, profileFlowListener, stateSceneList, choiceShockProfileFlow,
                           clickPoint, speed, stateEquilibriaStateProfileFlow);
  enrollOnePointCommands("Shock Invariant Manifolds", state, shockInvariantManifoldsListener, stateSceneList,
                         choiceShockInvariantManifolds, clickPoint);
  enrollPointSpeedCommands("All Invariant Manifolds", state, allInvariantManifoldsListener, stateSceneList,
                           stateInvariantManifoldsGroup, clickPoint, speed, stateEquilibriaInvariantManifolds);
  enrollPointSpeedCommands("Connected Invariant Manifolds", state, connectedInvariantManifoldsListener,
                           stateSceneList, choiceConnectedInvariantManifolds, clickPoint, speed,
                           stateEquilibriaConnectedInvariantManifolds);
  enrollOnePointCommands("Change Point Invariant Manifolds", state, changePointInvariantManifoldsListener,
                         stateSceneList, changePointInvariantManifoldsGroup, clickPoint);
  enrollOnePointCommands("Perturbed Invariant Manifolds", state, perturbedInvariantManifoldsListener,
                         stateSceneList, perturbedInvariantManifoldsGroup, clickPoint);
  enrollTwoPointCommands("Poincare Segment", state, poincareListener, stateScene, poincareSegment,
                         poincareSegment.startingPoint_, poincareSegment.endingPoint_);
  enrollTwoPointCommands("Sotomayor Line", state, sotomayorListener, stateScene, sotomayorLine,
                         sotomayorLine.startingPoint_, sotomayorLine.endingPoint_);
  enrollOnePointCommands("Saddle to Saddle Connection", state, saddleToSaddleConnectionListener, stateSceneList,
                         ssConnectionGroup, clickPoint);
  enrollOnePointCommands("Saddle to Saddle Connection Drag", state, saddleToSaddleConnectionDragListener,
                         stateSceneList, ssConnectionDragGroup, refState.value_);
}

void ZUL::setupTransitionalCommands() {
  // The transitional map: the grid's work area (picked, or read back by "Transitional Grid at points"), its samples,
  // its interior, the saddle to saddle-node connections, the boundary and the correspondence; the transitional
  // wave-curve connection; the steps of the saddle-saddle, saddle to saddle-node and transitional wave-curve
  // connections run by hand (the last on objects of their own); the closest point on the transitional boundary and
  // its curtain.
  plenar::View2d& state = stateSpaceView();
  enrollTwoPointCommands("Transitional Grid", state, transitionalGridListener, stateScene,
                         transitionalGridSetting.notifier_.compoundResult_, transitionalGridArea.lower_,
                         transitionalGridArea.upper_);
  commandFactory.enroll<ResultCommand>("Add Transitional Grid", stateScene, addTransitionalGrid);
  enrollOnePointCommands("Add Transitional Point", state, addTransitionalPointListener, stateSceneList,
                         addTransitionalPoint, addTransitionalPoint.point_);
  enrollOnePointCommands("Remove Transitional Point", state, removeTransitionalPointListener, stateSceneList,
                         removeTransitionalPoint, removeTransitionalPoint.point_);
  enrollWholeSpaceCommands("Transitional Map", resultSceneList, transitionalInterior);
  commandFactory.enroll<ResultCommand>("Clear Transitional Map", stateScene, clearTransitionalInterior);
  enrollTwoPointCommands("Saddle to Saddle-Node Connection", state, saddleToSaddleNodeConnectionListener,
                         stateScene, ssnConnectionGroup, firstPoint, secondPoint);
  commandFactory.enroll<ListenerCommand>("Transitional Boundary", state, transitionalBoundaryListener);
  commandFactory.enroll<RedrawCommand>("Redraw Transitional Boundary", resultSceneList,
                                       transitionalBoundaryAtPoints);
  commandFactory.enroll<AtTypesCommand<DVec2, DVec2>>("Transitional Boundary at points", resultSceneList,
                                                      transitionalBoundaryAtPoints,
                                                      transitionalBoundaryAtPoints.first,
                                                      transitionalBoundaryAtPoints.second);
  enrollOnePointCommands("Transitional Correspondence", state, transitionalCorrespondenceListener,
                         resultSceneList, transitionalCorrespondence, clickPoint);
  enrollOnePointCommands("Trans. Wave Curve Conn.", state, transWaveCurveConnListener, stateSceneList,
                         transWaveCurveConnection, clickPoint);
  commandFactory.enroll<ListenerCommand>("SS Connection Guess", state, ssConnectionGuessListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("SS Connection Guess at point", stateScene, clickPoint, ssGuessGroup);
  commandFactory.enroll<ResultCommand>("SS Connection Search", stateScene, ssSearch);
  commandFactory.enroll<ResultCommand>("SS Bisection Start", stateScene, ssBisection);
  commandFactory.enroll<ResultCommand>("SS Bisection Steps", stateScene, ssBisectionSteps);
  commandFactory.enroll<ListenerCommand>("SSN Connection Guess", state, ssnConnectionGuessListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("SSN Connection Guess at point", stateScene, ssnGuess.point_,
                                              ssnGuess);
  commandFactory.enroll<ResultCommand>("SSN Bisection Start", stateScene, ssnBisection);
  commandFactory.enroll<ResultCommand>("SSN Bisection Start-SS Limit", stateScene, ssnBisectionSS);
  commandFactory.enroll<ResultCommand>("SSN Bisection Steps", stateScene, ssnBisectionSteps);
  enrollOnePointCommands("TransWaveCurve Guess", state, transWaveCurveGuessListener, stateSceneList,
                         transWaveCurveGuess, clickPoint);
  commandFactory.enroll<ResultCommand>("TransWaveCurve Search", stateScene, transWaveCurveSearch);
  commandFactory.enroll<ResultCommand>("TransWaveCurve Bisection Start", stateScene, transWaveCurveBisection);
  commandFactory.enroll<ResultCommand>("TransWaveCurve Bisection Steps", stateScene, transWaveCurveBisectionSteps);
  enrollOnePointCommands("Transitional Boundary Closest Point", state, transitionalBoundaryClosestPointListener,
                         resultSceneList, transMapClosestPoint, clickPoint);
  enrollOnePointCommands("Transitional Boundary Curtain", state, transitionalBoundaryCurtainListener,
                         resultSceneList, transMapCurtain, clickPoint);
}

void ZUL::setupListenerCommands() {
  // The construction listener and the listener that does nothing.
  plenar::View2d& state = stateSpaceView();
  commandFactory.enroll<ListenerCommand>("Construction", state, runTimeListener);
  commandFactory.enroll<ListenerCommand>("Reset Listener", state, resetListener);
}

void ZUL::setupTableCommands() {
  plenar::SourceSceneRefList& tableList = ResultTable::sourceSceneRefList();
  commandFactory.enroll<ResultCommand>("Display Table", tableSceneList, displayResultTable);
  commandFactory.enroll<ResultCommand>("Erase Table", tableList, eraseResultTable);
  commandFactory.enroll<ResultCommand>("Replay Table", tableList, replayResultTable);
  plenar::View2d& state = stateSpaceView();
  commandFactory.enroll<ListenerCommand>("Vary RefState in Table", state, varyRefStateInTableListener);
  commandFactory.enroll<AtTypeCommand<DVec2>>("Vary RefState in Table at point", tableList, refState.value_,
                                              varyRefStateResultTable);
  commandFactory.enroll<ListenerCommand>("Select Closest in Table", state, selectClosestInTableListener);
  // The picked point is the one the search starts from.
  commandFactory.enroll<AtTypeCommand<DVec2>>("Select Closest in Table at point", stateScene, clickPoint,
                                              selectClosestInResultTable);
  commandFactory.enroll<ResultCommand>("Select First in Table", tableSceneList, selectFirstInResultTable);
  commandFactory.enroll<ResultCommand>("Select Next in Table", tableSceneList, selectNextInResultTable);
  commandFactory.enroll<ResultCommand>("Select Previous in Table", tableSceneList, selectPreviousInResultTable);
  commandFactory.enroll<ResultCommand>("Select Last in Table", tableSceneList, selectLastInResultTable);
  commandFactory.enroll<ResultCommand>("Deselect Table", tableSceneList, deselectResultTable);
}

void ZUL::setupConstructionCommands() {
  using Copy = CopyCommand<DVec2, DVec2>;
  commandFactory.enroll<BufferingOffCommand>("Buffering Off", sceneList);
  commandFactory.enroll<BufferingOnCommand>("Buffering On", sceneList);
  commandFactory.enroll<Copy>("Copy Start to RefState", orbitPoint, refState.value_);
  commandFactory.enroll<Copy>("Copy Start to Guess", orbitPoint, clickPoint);
  commandFactory.enroll<Copy>("Copy Start to OppState", orbitPoint, secondState);
  commandFactory.enroll<Copy>("Copy OppState to Guess", secondState, clickPoint);
  commandFactory.enroll<Copy>("Copy OppState to RefState", secondState, refState.value_);
  // The shock of the saddle-saddle connections into a sample of the
  // transitional map (its connection and kind stay).
  ShockWave<2>& leftSample = leftTransMapPoint;
  ShockWave<2>& rightSample = rightTransMapPoint;
  commandFactory.enroll<CopyCommand<ShockWave<2>, ShockWave<2>>>("Copy TransShockWave to Left TransMapPoint",
                                                                 refShockWaveCopy, leftSample);
  commandFactory.enroll<CopyCommand<ShockWave<2>, ShockWave<2>>>("Copy TransShockWave to Right TransMapPoint",
                                                                 refShockWaveCopy, rightSample);
  commandFactory.enroll<ResultCommand>("Closest Hugoniot Point to provided point", stateScene, hugoniotClosestPoint);
  commandFactory.enroll<ResultCommand>("Equilibria at provided point", stateScene, shockWaveChoice);
  commandFactory.enroll<ResultCommand>("Flow at provided point", stateScene, choiceShockProfileFlow);
  commandFactory.enroll<ResultCommand>("All Invariant Manifolds at provided point", stateSceneList,
                                       stateInvariantManifoldsGroup);
  commandFactory.enroll<ResultCommand>("SS Connection at provided point", stateScene, ssConnectionGroup);
}

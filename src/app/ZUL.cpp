#include "app/ZUL.h"

#include <algorithm>
#include <span>

#include "Graphics.h"
#include "app/IOControl.h"
#include "commands/CurrentStateSpeed.h"
#include "plot/InsertableListener.h"
#include "plot/PointForms.h"
#include "results/Makeable.h"
#include "settings/Defaults.h"

namespace {

VecMat::FixedVector<double, 3> withSpeed(VecMat::FixedVector<double, 2> const& x, double s) {
  return VecMat::makeVector(x[0], x[1], s);
}

template <class T, std::size_t N>
std::span<T> spanOf(VecMat::FixedVector<T, N>& v) {
  return std::span<T>(&v[0], N);
}

std::span<double> spanOf(Interval& i) { return std::span<double>(i.data(), Interval::size()); }

// The names of a state-and-speed work area's coordinates.
std::vector<std::string> stateSpeedNames(ConsLaw<2> const& law) {
  std::vector<std::string> names = law.varNames();
  names.push_back(law.speedName());
  return names;
}

// The lower bound that every grid-resolution setting is built with: the
// bound of the grid resolutions, raised to the fewest points that make a grid
// (a grid of 0 or 1 point has no cell and its spacing divides by zero).
unsigned long gridResolutionLower() { return std::max(MIN_RESOLUTION(), MIN_GRID_POINTS()); }

std::vector<std::string> const& intervalNames() {
  static std::vector<std::string> const names{"Min", "Max"};
  return names;
}

std::vector<std::string> const& attributeElementNames() {
  static std::vector<std::string> const names{"Color", "Arrows", "Markers", "Text", "Line"};
  return names;
}

}  // namespace

ZUL::ZUL(Model& model_, IOControl& io_)
    : model(model_),
      io(io_),
      modelRunObjectsRelease(model, *this),
      // 1. The model, before anything else.
      consLaw(model.consLaw()),
      boundary(model.boundary()),
      paramDomain(model.paramDomain()),
      speedInterval(model.speedInterval()),
      timeInterval(model.timeInterval()),
      arclengthInterval(model.arclengthInterval()),
      consLawParamsCheck(consLaw),
      // 2 to 4. Title, domains and spaces.
      modelTitle("# " + consLaw.name() + " Model"),
      stateDomain(boundary.lower(), boundary.upper(), boundary.shape()),
      stateSpeedLower(withSpeed(stateDomain.lower(), speedInterval.lower())),
      stateSpeedUpper(withSpeed(stateDomain.upper(), speedInterval.upper())),
      stateSpeedDomain(stateSpeedLower, stateSpeedUpper, stateDomain.shape()),
      leftWaveManifoldDomain(stateSpeedDomain),
      rightWaveManifoldDomain(stateSpeedDomain),
      stateSpeedDomains(),
      speedRange(consLaw, stateDomain),
      stateSpace(consLaw.stateSpaceName(), 2),
      paramSpace(consLaw.paramSpaceName(), 2),
      leftWaveManifoldSpace(consLaw.leftWaveManSpaceName(), 3),
      rightWaveManifoldSpace(consLaw.rightWaveManSpaceName(), 3),
      stateVsSpeedSpace("state vs. speed", 3),
      state0VsSpeedSpace(consLaw.state0VsSpeedSpaceName(), 2),
      state1VsSpeedSpace(consLaw.state1VsSpeedSpaceName(), 2),
      charPath1Space(consLaw.charPath1SpaceName(), 2),
      charPath2Space(consLaw.charPath2SpaceName(), 2),
      // 5. Grids and scales.
      gridPoints(DEFAULT_N_POINTS()),
      gridOffsets(0UL),
      grid(boundary, gridPoints, gridOffsets),
      leftGrid(grid),
      rightGrid(grid),
      extensionGrid(grid),
      unitLower(0.0),
      unitUpper(1.0),
      unitBoundary(unitLower, unitUpper, Shape::Rectangular),
      parameterGridPoints(DEFAULT_N_POINTS_1D()),
      parameterGridOffsets(0UL),
      parameterGrid(unitBoundary, parameterGridPoints, parameterGridOffsets),
      extensionParameterGridPoints(DEFAULT_N_POINTS_1D()),
      extensionParameterGridOffsets(0UL),
      extensionParameterGrid(unitBoundary, extensionParameterGridPoints, extensionParameterGridOffsets),
      scales(grid),
      // 7. Current state.
      initialState(consLaw.typicalState()),
      initialSpeed(consLaw.typicalSpeed()),
      refShockWave(consLaw, initialState, Family::Slow, Sense::Forward),
      refState("RefState", initialState, consLaw.varNames()),
      secondState(0.0),
      speed(0.0),
      sense(Sense::Forward, ""),
      refShockWaveCopy(refShockWave),
      clickPoint(0.0),
      orbitPoint(0.0),
      selectedState(0.0),
      firstPoint(0.0),
      secondPoint(0.0),
      consPoints(),
      classPoints(),
      // 8. Scenes and scene lists.
      stateScene(stateSpace),
      paramScene(paramSpace),
      leftWaveManifoldScene(leftWaveManifoldSpace),
      rightWaveManifoldScene(rightWaveManifoldSpace),
      stateVsSpeedScene(stateVsSpeedSpace),
      charPath1Scene(charPath1Space),
      charPath2Scene(charPath2Space),
      sceneList({stateScene, leftWaveManifoldScene, rightWaveManifoldScene, stateVsSpeedScene, charPath1Scene,
                 charPath2Scene}),
      tableSceneList(),
      stateSceneList(stateScene),
      resultSceneList({stateScene, leftWaveManifoldScene, rightWaveManifoldScene, stateVsSpeedScene,
                       charPath1Scene, charPath2Scene}),
      // 9. Orbit configuration and the first settings.
      singularPoints(),
      bufferZone(DEFAULT_BUFFER_ZONE()),
      orbitBoundary(boundary),
      extraStoppingCriteria(),
      rarefactionStopFlag(true),
      rarefactionOrbitConfig(singularPoints, boundary, orbitBoundary),
      rarefactionODEIntegrator(rarefactionOrbitConfig.odeIntegrator, "Rarefaction "),
      rarefactionRelativeTolerance("Rarefaction Relative Tolerance", rarefactionOrbitConfig.relativeTolerance),
      rarefactionAbsoluteTolerance("Rarefaction Absolute Tolerance", rarefactionOrbitConfig.absoluteTolerance),
      rarefactionSteppingMode(rarefactionOrbitConfig.steppingMode, "Rarefaction "),
      rarefactionStepSize("Rarefaction Step Size", rarefactionOrbitConfig.stepSize),
      rarefactionTargetDistance("Rarefaction Target Distance", rarefactionOrbitConfig.targetDistance),
      rarefactionMinNormIncrement("Rarefaction Min Norm Increment", rarefactionOrbitConfig.minNormIncrement),
      rarefactionSingularityDistance("Rarefaction Singularity Distance", rarefactionOrbitConfig.singularityDistance),
      rarefactionMinNormRHS("Rarefaction Min Norm RHS", rarefactionOrbitConfig.minNormRHS),
      rarefactionMaxIntegrationSteps("Rarefaction Max Integration Steps", rarefactionOrbitConfig.maxIntegSteps, 1UL,
                                     40000UL),
      rarefactionArrowSize("Rarefaction Arrow Size", rarefactionOrbitConfig.arrowSize),
      rarefactionArrowSpacing("Rarefaction Arrow Spacing", rarefactionOrbitConfig.arrowSpacing),
      rarefactionFlowResolution("Rarefaction Flow Resol.", spanOf(rarefactionOrbitConfig.flowResolution),
                                consLaw.varNames(), 2UL, 256UL),
      weakShockRelativeTolerance("Weak Shock Relative Tolerance", scales.weakShockReltol_),
      weakShockAbsoluteTolerance("Weak Shock Absolute Tolerance", scales.weakShockAbstol_),
      zeroSpeedRelativeTolerance("Zero Speed Relative Tolerance", scales.zeroSpeedReltol_),
      zeroSpeedAbsoluteTolerance("Zero Speed Absolute Tolerance", scales.zeroSpeedAbstol_),
      zeroFluxRelativeTolerance("Zero Flux Relative Tolerance", scales.zeroFluxReltol_),
      zeroFluxAbsoluteTolerance("Zero Flux Absolute Tolerance", scales.zeroFluxAbstol_),
      viscosityMatrixType(consLaw.viscosityMatrixType(), ""),
      labelText("Label Text", std::string(), {}),
      // 10. Current state and speed; the input modes.
      currentStateReady(CurrentStateSpeed<2>::init(consLaw.varNames())),
      inputMode(io.inputMode.value_),
      textInputMode(io.textInputMode.value_),
      // 11. The first-level settings.
      attributeNames(attributeElementNames()),
      hugoniotAttributes("Hugoniot Attributes", CurveAttributes(), attributeNames),
      shockCurveAttributes("Shock Curve Attributes", CurveAttributes(), attributeNames),
      rarefactionCurveAttributes("Rarefaction Curve Attributes", CurveAttributes(), attributeNames),
      compositeCurveAttributes("Composite Curve Attributes", CurveAttributes(), attributeNames),
      coincidenceAttributes("Coincidence Attributes", CurveAttributes(), attributeNames),
      inflectionAttributes("Inflection Attributes", CurveAttributes(), attributeNames),
      doubleSonicAttributes("Double Sonic Attributes", CurveAttributes(), attributeNames),
      secondaryBifurcationAttributes("Secondary Bifurcation Attributes", CurveAttributes(), attributeNames),
      extensionCurveAttributes("Extension Curve Attributes", CurveAttributes(), attributeNames),
      profileOrbitAttributes("Profile Orbit Attributes", CurveAttributes(), attributeNames),
      transitionalAttributes("Transitional Attributes", CurveAttributes(), {"Color", "Arrow", "Line"}),
      speedDisplayChoices("Speed Display Choices", SpeedDisplayChoices(),
                          {"Shock Speed", "Slow Char. Speed", "Fast Char. Speed"}),
      admissibilityCriteria("Admissibility Criteria", AdmissCriteriaEnabled(std::string("1")), {"Viscous Profile"}),
      boundarySide(BoundarySide::All, ""),
      family(Family::Slow, ""),
      leftFamily(Family::Fast, "Left "),
      rightFamily(Family::Slow, "Right "),
      leftWaveCurveFamily(Family::Slow, "Left Wave Curve "),
      rightWaveCurveFamily(Family::Fast, "Right Wave Curve "),
      swapStates(SwapStates::IfBackward, ""),
      spaceType(sense.value_, swapStates.value_),
      contourAlgorithm(ContourAlgorithm::GridValues, ""),
      convTestStepSizes(DEFAULT_CONV_TEST_STEP_SIZE()),
      convTestStepSize("Conv. Test Step Size", spanOf(convTestStepSizes), consLaw.varNames()),
      correspondenceMode(CorrespondenceMode::FirstEquil, ""),
      signsChoice(SignsChoice::All, ""),
      fieldMode(FieldMode::Flux, ""),
      matrixEntry(MatrixEntry{}, ""),
      tensorEntry(TensorEntry{}, ""),
      eigenvectorsInfo(EigenvectorsInfo::Off, ""),
      calcMode(CalcMode::Model, ""),
      characteristicSide(CharacteristicSide::Interior, ""),
      curve2DProjection(Projection::Right, "Curve2D "),
      hugoniotProjection(Projection::Right, "Hugoniot "),
      waveCurveProjection(Projection::Right, "WaveCurve "),
      extensionProjection(Projection::Right, "Extension "),
      secondaryBifurcationProjection(Projection::Left, "Secondary Bifurcation "),
      doubleSonicProjection(Projection::Right, "Double Sonic "),
      transitionalMapProjection(Projection::Right, "Transitional Map "),
      parallelMode(ParallelMode::Serial, ""),
      derivativeOrder("Derivative Order", 1U, 0U, 3U),
      waveCurveBranchType(WaveCurveBranchType::Both, ""),
      waveCurveDisplayChoice(WaveCurveDisplayChoice::Everything, ""),
      exclusionFactor3D("Exclusion Factor 3D", DEFAULT_EXCLUSION_FACTOR_3D()),
      exclusionFactor4D("Exclusion Factor 4D", DEFAULT_EXCLUSION_FACTOR_4D()),
      noPrecalculation("No Precalculation", false, false, true),
      stepwiseVerifyConnection("Stepwise Verify Connection", false, false, true),
      discardInadmissibleComponents("Discard Inadmissible Components", true, false, true),
      curtainSurfaceCurve("Curtain Surface Curve", std::string("Wave Curve"), {}),
      pointFrequency("Point Frequency", DEFAULT_FREQUENCY(), MIN_FREQUENCY(), MAX_FREQUENCY()),
      saveCurtain("Save Curtain", false, false, true),
      lowerLeftAreaPlot(LowerLeftAreaPlot::CharPaths, ""),
      upperLeftAreaPlot(UpperLeftAreaPlot::StatesVsSpeed, ""),
      rightAreaPlot(RightAreaPlot::RightProjection, ""),
      axesLabelsToggleGroup("Axes Labels Toggle Group", AxesLabelsToggles(),
                            EnumIO<AxesLabelsToggleGroup>::enum_names()),
      axesLabelsSize("Axes Labels Size", 1.0),
      numberOfAxesLabels("Number of Axes Labels", 0UL, MIN_N_AXES_LABELS(), MAX_N_AXES_LABELS()),
      lineWidth(plenar::Graphics::default_linewidth(), ""),
      stippleFactor("Stipple Factor", plenar::Graphics::default_stipple_factor()),
      // 12. Registries and the command store.
      commandFactory(),
      resultFactory(),
      panelFactory(),
      commandStore(commandFactory),
      commandSetup(commandFactory, panelFactory),
      // 14. Interval settings.
      speedIntervalSetting("Speed Interval", spanOf(speedInterval), intervalNames()),
      timeIntervalSetting("Time Interval", spanOf(timeInterval), intervalNames()),
      arclengthIntervalSetting("Arclength Interval", spanOf(arclengthInterval), intervalNames()),
      domainWorkArea(boundary), viewWorkArea(stateDomain), mainWorkArea(grid), leftWorkArea(leftGrid),
      rightWorkArea(rightGrid), extensionWorkArea(extensionGrid), paramWorkArea(paramDomain),
      stateSpeedWorkArea(stateSpeedDomain), leftWaveManifoldWorkArea(leftWaveManifoldDomain),
      rightWaveManifoldWorkArea(rightWaveManifoldDomain),
      domainSetting("Domain", domainWorkArea, consLaw.varNames()),
      viewSetting("View", viewWorkArea, consLaw.varNames()),
      workAreaSetting("WorkArea", mainWorkArea, consLaw.varNames()),
      leftWorkAreaSetting("LeftWorkArea", leftWorkArea, consLaw.varNames()),
      rightWorkAreaSetting("RightWorkArea", rightWorkArea, consLaw.varNames()),
      extensionWorkAreaSetting("ExtWorkArea", extensionWorkArea, consLaw.varNames()),
      paramWorkAreaSetting("Parameter WorkArea", paramWorkArea, consLaw.paramSpaceVarNames()),
      stateSpeedWorkAreaSetting("StateSpeed WorkArea", stateSpeedWorkArea, stateSpeedNames(consLaw)),
      leftWaveManifoldWorkAreaSetting("Left Wave Manifold WorkArea", leftWaveManifoldWorkArea,
                                      stateSpeedNames(consLaw)),
      rightWaveManifoldWorkAreaSetting("Right Wave Manifold WorkArea", rightWaveManifoldWorkArea,
                                       stateSpeedNames(consLaw)),
      gridValues(consLaw, grid, workAreaSetting),
      // 15. Small results and their settings.
      setSystemViaShockSpeed("Set System Via Shock Speed", false, false, true),
      adjugateChoice(AdjugateChoice::UseInverse, ""),
      transCorrespViewMode(TransCorrespViewMode::Complete, ""),
      labeler(labelText.value_),
      tempLine("Temp", false),
      tempParamLine("Temp Param", false),
      sotomayorLine("Sotomayor", true),
      // 16. The model's results.
      modelResults(model.modelResults(*this, io)),
      // 17. The computations.
      unclassifiedHugoniot(consLaw, gridValues, refState.value_, parallelMode.value_, contourAlgorithm.value_),
      modelUnclassifiedHugoniot(modelResults.modelUnclassifiedHugoniot()),
      unclassifiedHugoniotSelector(unclassifiedHugoniot, modelUnclassifiedHugoniot, calcMode.value_),
      unclassifiedHugoniotCurves{unclassifiedHugoniot.cCurve_, modelUnclassifiedHugoniot.cCurve_, calcMode.value_},
      hugoniot(unclassifiedHugoniot, sense.value_, consLaw, scales, grid, hugoniotAttributes.value_,
               hugoniotProjection.value_, speedInterval),
      modelHugoniot(modelResults.modelHugoniot()),
      hugoniotService(hugoniot, modelHugoniot, calcMode.value_, refState.value_),
      hugoniotCurves{hugoniot.plCurve(), modelHugoniot.plCurve(), calcMode.value_},
      // Results on the stored-result table.
      displayResultTable(),
      eraseResultTable(),
      replayResultTable(),
      varyRefStateResultTable(refState.value_),
      selectClosestInResultTable(clickPoint),
      deselectResultTable(),
      selectFirstInResultTable("First"),
      selectNextInResultTable("Next"),
      selectPreviousInResultTable("Previous"),
      selectLastInResultTable("Last"),
      // 18. Resolutions and the last settings.
      workAreaResolution("WorkArea Resol.", spanOf(grid.n_points()), consLaw.varNames(), gridResolutionLower(),
                         MAX_RESOLUTION()),
      leftWorkAreaResolution("Left WorkArea Resol.", spanOf(leftGrid.n_points()), consLaw.varNames(),
                             gridResolutionLower(), MAX_RESOLUTION()),
      rightWorkAreaResolution("Right WorkArea Resol.", spanOf(rightGrid.n_points()), consLaw.varNames(),
                              gridResolutionLower(), MAX_RESOLUTION()),
      extensionWorkAreaResolution("Extension WorkArea Resol.", spanOf(extensionGrid.n_points()),
                                  consLaw.varNames(), gridResolutionLower(), MAX_RESOLUTION()),
      parameterResolution1D("1D Parameter Resol.", parameterGrid.n_points()[0], gridResolutionLower(), MAX_RESOLUTION()),
      extensionParameterResolution1D("Extension 1D Parameter Resol.", extensionParameterGrid.n_points()[0],
                                     gridResolutionLower(), MAX_RESOLUTION()),
      outputStyle(Makeable::outputStyle(), ""),
      // 19. Coordinators, maps.
      workAreaBoundary(boundary),
      viewCoordinator(domainSetting, viewSetting),
      workAreaCoordinator(domainSetting, workAreaSetting),
      leftWorkAreaCoordinator(domainSetting, leftWorkAreaSetting),
      rightWorkAreaCoordinator(domainSetting, rightWorkAreaSetting),
      stateSpeedCoordinator(stateSpeedWorkAreaSetting, workAreaSetting, speedIntervalSetting),
      leftWaveManifoldCoordinator(leftWaveManifoldWorkAreaSetting, leftWorkAreaSetting, speedIntervalSetting),
      rightWaveManifoldCoordinator(rightWaveManifoldWorkAreaSetting, rightWorkAreaSetting, speedIntervalSetting),
      speedCoordinator(speedRange, consLaw.fluxParamsNotifier(), viewSetting, speedIntervalSetting),
      boundaryCoordinator(workAreaBoundary, workAreaSetting),
      scalesCoordinator(scales, workAreaSetting, workAreaResolution),
      stateSpaceMap(stateSpace, viewSetting), paramSpaceMap(paramSpace, paramWorkAreaSetting),
      leftWaveManifoldProjection(leftWaveManifoldSpace, leftWaveManifoldSpace, 0, 1, 2, false),
      leftWaveManifoldMap(leftWaveManifoldSpace, leftWaveManifoldWorkAreaSetting),
      rightWaveManifoldProjection(rightWaveManifoldSpace, rightWaveManifoldSpace, 0, 1, 2, false),
      rightWaveManifoldMap(rightWaveManifoldSpace, rightWaveManifoldWorkAreaSetting),
      listenerAutomaticSaving("Listener Automatic Saving", InsertableListener::insertionIsOn(), false, true),
      // 20. The mouse listeners.
      sotomayorListener(stateScene, stateSpaceMap, sotomayorLine),
      resetListener(),
      labelListener(stateScene, stateSpaceMap, inputMode, labeler),
      tempLineListener(stateScene, stateSpaceMap, tempLine),
      tempParamLineListener(paramScene, paramSpaceMap, tempParamLine),
      selectFluxParamsListener(paramScene, paramSpaceMap, *consLaw.paramMapPtr(), consLaw.fluxParamsNotifier()),
      selectViewListener(stateScene, stateSpaceMap, inputMode, viewSetting.notifier_),
      selectWorkAreaListener(stateScene, stateSpaceMap, inputMode, workAreaSetting.notifier_),
      selectExtensionWorkAreaListener(stateScene, stateSpaceMap, inputMode, extensionWorkAreaSetting.notifier_),
      selectLeftWorkAreaListener(stateScene, stateSpaceMap, inputMode, leftWorkAreaSetting.notifier_),
      selectRightWorkAreaListener(stateScene, stateSpaceMap, inputMode, rightWorkAreaSetting.notifier_),
      unclassifiedHugoniotListener(stateScene, stateSpaceMap, refState.value_, inputMode,
                                   unclassifiedHugoniotSelector),
      hugoniotListener(resultSceneList, stateSpaceMap, refState.value_, inputMode, hugoniotService),
      varyRefStateInTableListener(stateScene, stateSpaceMap, refState.value_, inputMode, varyRefStateResultTable),
      selectClosestInTableListener(stateScene, stateSpaceMap, clickPoint, inputMode, selectClosestInResultTable),
      runTimeListener(stateSpaceMap, "construction.commands"),
      // 21. The model's widget creators, then its extra hooks.
      modelWidgetsCreators(model.modelWidgetsCreators(*this, io)),
      modelExtra(model.modelExtra(*this, io)),
      // 22. The plot windows and their areas' control.
      plotWindows(*this),
      controlPlotWindows(plotWindows, lowerLeftAreaPlot, upperLeftAreaPlot, rightAreaPlot, modelExtra) {}

ZUL::~ZUL() {
  if (PointForms<2>::map_ptr_ == &stateSpaceMap) PointForms<2>::map_ptr_ = nullptr;
}

#pragma once
// The application object: one per run, built on the model right after the
// I/O control and destroyed before it. It owns every long-lived object of a
// run (domains, spaces, grids and scales, the named settings, the scenes, the
// registries and the command store, the computations) and borrows the
// model's law, boundary, parameter domain, intervals and hooks.
//
// All members are public but the steps of three registration functions: the
// registration, the model's hooks and the GUI read them by name. They are
// declared, hence built, in dependency order (every reference a member
// holds points to an earlier member) and in the phases in which the model
// is asked for its objects: first the law and the geometry, then (after the
// first results) the model's results, last the model's widget creators and
// extra hooks. Nothing is made or registered while the object is built (only
// the shared state slots are named for the trace of their writes), and no
// setting is published; the one picture
// drawn is the parameter picker's marker of the current flux parameters.
//
// The members of the subsystems that do not exist yet (further orbit
// configurations, the loci, curves and connections with their listeners)
// join at their places in this order. The plot windows and the object that
// shows and hides them come last: they read the scenes, maps, work areas and
// settings, and the model's extra hooks.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BrentaEnums.h"
#include "doral/Graphics.h"
#include "doral/GraphicsEnumIO.h"
#include "plenar/Proj3dMap.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plenar/View2d.h"
#include "plenar/Space.h"
#include "app/CommandSetup.h"
#include "gui/SelectState.h"
#include "plot/BoundaryCoordinator.h"
#include "plot/ConsultListener.h"
#include "plot/WaveCurveTransitionListener.h"
#include "plot/windows/ControlPlotWindows.h"
#include "plot/InsertableListener.h"
#include "plot/LineListener.h"
#include "plot/ClosestPointListener.h"
#include "plot/ParamSelectorListener.h"
#include "plot/windows/PlotWindows.h"
#include "plot/PointListener.h"
#include "plot/SecondPointListener.h"
#include "plot/RunTimeListener2d.h"
#include "plot/WorkAreaListener.h"
#include "plot/ScalesCoordinator.h"
#include "plot/windows/SotomayorListener.h"
#include "plot/PoincareListener.h"
#include "plot/SpeedCoordinator.h"
#include "plot/ThreeDCoordinator.h"
#include "plot/TwoDCoordinator.h"
#include "plot/WorkAreaController.h"
#include "plot/ParamSpaceMap.h"
#include "plot/StateSpaceMap.h"
#include "plot/WaveManifoldMap.h"
#include "app/Model.h"
#include "commands/CommandStore.h"
#include "results/Factory.h"
#include "commands/PanelCreatorCommand.h"
#include "helia/Publisher.h"
#include "loci/ClassifiedHugoniotService.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "loci/Hugoniot.h"
#include "loci/UnclassifiedHugoniot.h"
// The loci of the whole state space.
#include "loci/BogdanovTakens.h"
#include "loci/Coincidence.h"
#include "loci/ConstEigenDirLevelCurves.h"
#include "loci/Inflection.h"
#include "loci/UnclassifiedInflection.h"
#include "search/ClassInflClosestPoint.h"
// The loci of pairs of states, their consults and extensions.
#include "extension/ContourCurvesExtension.h"
#include "loci/DoubleSonic.h"
#include "loci/SecBif.h"
#include "loci/SecBifClassification.h"
#include "search/CorrespondenceResult.h"
#include "search/DoubleSonicSigns.h"
#include "search/SecBifSigns.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Domain.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsLawParamsCheck.h"
#include "numerics/conslaw/ConsPoint.h"
#include "numerics/conslaw/ShockWave.h"
#include "numerics/conslaw/SpeedRange.h"
#include "orbits/OrbitConfig.h"
#include "loci/ShockWaveResult.h"
#include "loci/ClosestChangePoint.h"
#include "plot/InformativePoint.h"
#include "riemann/simulation/RiemannSimulation.h"
#include "riemann/wavecurve/OptimizeSpeedRange.h"
#include "search/ShockWaveChoice.h"
#include "orbits/EigenvectorsResult.h"
#include "orbits/Equilibria.h"
#include "orbits/InvariantManifolds.h"
#include "orbits/ExtensionConnectionVerifier.h"
#include "orbits/LaxShockConnectionVerifier.h"
#include "orbits/connections/SSBisectionResult.h"
#include "orbits/connections/SSBisectionSteps.h"
#include "orbits/connections/SSConnection.h"
#include "orbits/connections/SSConnectionGuess.h"
#include "orbits/connections/SSConnectionSearch.h"
#include "riemann/wavecurve/TransWaveCurveConnection.h"
#include "plot/SSConnectionListener.h"
#include "orbits/transitional/AddTransitionalGrid.h"
#include "orbits/transitional/AddTransitionalPoint.h"
#include "orbits/transitional/ClearTransitionalInterior.h"
#include "orbits/transitional/RemoveTransitionalPoint.h"
#include "orbits/transitional/SSNBisectionResult.h"
#include "orbits/transitional/SSNBisectionSSResult.h"
#include "orbits/connections/SSNBisectionSteps.h"
#include "orbits/connections/SSNConnection.h"
#include "orbits/transitional/SSNConnectionGuess.h"
#include "orbits/transitional/SSNConnectionGuessAtPoints.h"
#include "orbits/transitional/TransCorrespListener.h"
#include "orbits/transitional/TransitionalBoundaryAtPoints.h"
#include "orbits/transitional/TransitionalCorrespondence.h"
#include "orbits/transitional/TransitionalInterior.h"
#include "orbits/transitional/TransMapPointClosestPoint.h"
#include "orbits/PerturbPointResult.h"
// Grid flows and isoclines.
#include "app/JetDebuggingPackage.h"
// Curve extensions and their command packages.
#include "app/CurvesExtensionPackage.h"
#include "app/ExtensionClassifiedPackage.h"
#include "extension/BoundaryExtension.h"
#include "extension/BoundaryExtensionClassified.h"
#include "extension/ClosestCurveExtension.h"
#include "extension/WorkAreaExtension.h"
// The fundamental curves, their closest points and extensions.
#include "riemann/wavecurve/RarefactionExtension.h"
#include "riemann/wavecurve/RarefactionExtensionClassified.h"
#include "riemann/wavecurve/CompositeCurve.h"
#include "riemann/wavecurve/IntegralCurve.h"
#include "riemann/wavecurve/RarefactionCurve.h"
#include "riemann/wavecurve/ShockCurve.h"
#include "riemann/wavecurve/ShockWaveOnShockCurve.h"
#include "search/ClassShockClosestPoint.h"
#include "search/RarefCurveClosestPoint.h"
#include "search/ShockCurveClosestPoint.h"
#include "extension/ExtensionSigns.h"
#include "orbits/ConsLawErrorFlow.h"
#include "riemann/contour/ConsLawTester.h"
#include "riemann/contour/ShowConsLawError.h"
#include "orbits/Isocline.h"
#include "riemann/contour/FourthOrderCentralDifference.h"
#include "orbits/ProfileFlow.h"
#include "orbits/RarefactionFlow.h"
#include "orbits/ProfileODE.h"
#include "orbits/ProfileODEConfig.h"
#include "results/CompoundResult.h"
#include "results/CopyResult.h"
#include "orbits/StoppingCriterion.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "results/CalcModeSelector.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Consult.h"
#include "results/LineResult.h"
#include "results/Result.h"
#include "results/SpaceType.h"
#include "results/TableResults.h"
#include "results/UnrecognizedResult.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"
#include "settings/Monitor.h"
#include "settings/Primal.h"
#include "search/ClassStateClosestPoint.h"
#include "search/ConsStateClosestPoint.h"
#include "search/Curtain.h"
#include "search/HugoniotSigns.h"
#include "search/HugoniotSpeeds.h"
#include "riemann/wavecurve/CompositeViscousProfileCriterion.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockSegment.h"
#include "riemann/wavecurve/ShockViscousProfileCriterion.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveClass4DIntersection.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"
#include "riemann/wavecurve/WaveCurveRiemannProblem.h"
#include "riemann/wavecurve/WaveCurveExtension.h"
#include "riemann/wavecurve/WaveCurveWorkAreaExtension.h"
#include "search/CorrespondenceResult.h"

class IOControl;

class ZUL {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;
  using DVec3 = VecMat::FixedVector<double, 3>;
  using UVec2 = VecMat::FixedVector<unsigned long, 2>;
  using UVec1 = VecMat::FixedVector<unsigned long, 1>;
  using ResultFactory = FactoryShared<Result, UnrecognizedResult>;

  // A process builds one application object: the model keeps the results,
  // hooks and widget creators that it built on the first, and they refer to
  // that object's members. A second one is refused with std::logic_error
  // before anything of it is built.
  ZUL(Model& model, IOControl& io);
  // Markers stop mapping through this run's state-space map when it goes.
  ~ZUL();
  ZUL(ZUL const&) = delete;
  // The application objects this process has begun to build (at most one).
  static std::size_t constructions() noexcept;
  ZUL& operator=(ZUL const&) = delete;

  // Registration (the model's hooks between the steps): every command,
  // panel and result name of the run.
  void setupCommands();
  void setupControls();
  void setupPostEraseCommands();
  void setupGraphDebug();
  void setupResultFactory();
  void setupMiscellaneousCommands();
  void setupPanelCreators();
  void setupSaveAndReadCommands();
  void setupConfigurationCommands();
  void setupResultCommands();
  void setupTableCommands();
  void setupConstructionCommands();

private:
  // The steps of setupPanelCreators, setupConfigurationCommands and
  // setupResultCommands, one per subsystem, each called once by its entry
  // point in the order listed here (which is the order of the names).
  // setupPanelCreators:
  void setupModelAndWorkAreaPanels();
  void setupHugoniotPanels();
  void setupFundamentalCurvePanels();
  void setupWaveCurvePanels();
  void setupBifurcationLociPanels();
  void setupExtensionPanels();
  void setupOrbitPanels();
  void setupRiemannSimulationPanels();
  void setupTableAndConstructionPanels();
  void setupGeneralSettingsPanels();
  void setupQmfReaderPanel();
  // setupConfigurationCommands:
  void setupModelSettingCommands();
  void setupWorkAreaSettingCommands();
  void setupHugoniotSettingCommands();
  void setupFundamentalCurveSettingCommands();
  void setupWaveCurveSettingCommands();
  void setupExtensionSettingCommands();
  void setupBifurcationLociSettingCommands();
  void setupRiemannSimulationSettingCommands();
  void setupProfileSettingCommands();
  void setupToleranceSettingCommands();
  void setupTransitionalSettingCommands();
  void setupRunSettingCommands();
  void setupAttributeSettingCommands();
  void setupSpecialPointCommands();
  // setupResultCommands:
  void setupConsLawCheckCommands();
  void setupHugoniotCommands();
  void setupFundamentalCurveCommands();
  void setupWaveCurveCommands();
  void setupLociCommands();
  void setupExtensionPackageCommands();
  void setupRiemannSimulationCommands();
  void setupOrbitCommands();
  void setupTransitionalCommands();
  void setupListenerCommands();
  // A panel under its name and the command of the same name that opens and
  // closes it.
  template <class Panel, class... Args>
  void enrollPanel(std::string const& name, Args&... args);

public:
  // A one-point group over a scene list: name (arms the listener in the
  // view), "Redraw " + name, name + " at point" (reads the point, then makes)
  // and name + " at provided point" (makes at the point held).
  void enrollOnePointCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                              plenar::SourceSceneRefList const& scenes, Result& result, DVec2& point);
  // The same without the mouse form.
  void enrollOnePointCommands(std::string const& name, plenar::SourceSceneRefList const& scenes, Result& result,
                              DVec2& point);
  // A two-point group on one scene: name (arms the listener in the view),
  // "Redraw " + name and name + " at points" (reads both points, then makes).
  // The result command and its redraw of a locus of the whole state space.
  void enrollWholeSpaceCommands(std::string const& name, plenar::SourceSceneRefList const& scenes, Result& result);
  void enrollTwoPointCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                              plenar::SourceScene& scene, Result& result, DVec2& first, DVec2& second);
  void enrollTwoPointCommands(std::string const& name, plenar::SourceScene& scene, Result& result, DVec2& first,
                              DVec2& second);
  // A point-and-speed group: name (arms the listener), "Redraw " + name,
  // name + " at point" (reads the point, makes atPoint) and name + " at
  // speed" (reads the speed, makes atSpeed).
  void enrollPointSpeedCommands(std::string const& name, plenar::View2d& view, InsertableListener& listener,
                                plenar::SourceSceneRefList const& scenes, Result& atPoint, DVec2& point,
                                double& chosenSpeed, Result& atSpeed);
  // The view in which the listener commands arm their listeners.
  plenar::View2d& stateSpaceView();
  // The shared slots of a computation's state with their names, as the
  // README's table "Shared state" lists them; named for the trace of the
  // debug channel "StateSlots" while the object lives.
  std::vector<std::pair<void const*, char const*>> stateSlots() const;

  // The model and the I/O control of the run, borrowed for its whole length.
  Model& model;
  IOControl& io;

  // 1. The model's objects, asked for before anything else.
  ConsLaw<2>& consLaw;
  Boundary<2>& boundary;
  Domain<2>& paramDomain;
  Interval& speedInterval;
  Interval& timeInterval;
  Interval& arclengthInterval;
  // Checks the law's parameters after every change of "Flux Params".
  ConsLawParamsCheck consLawParamsCheck;

  // 2. The label line of run files.
  std::string modelTitle;

  // 3. Domains.
  Domain<2> stateDomain;
  DVec3 stateSpeedLower;
  DVec3 stateSpeedUpper;
  Domain<3> stateSpeedDomain;
  Domain<3> leftWaveManifoldDomain;
  Domain<3> rightWaveManifoldDomain;
  std::list<Domain<3>> stateSpeedDomains;
  SpeedRange speedRange;

  // 4. Spaces.
  plenar::Space stateSpace;
  plenar::Space paramSpace;
  plenar::Space leftWaveManifoldSpace;
  plenar::Space rightWaveManifoldSpace;
  plenar::Space stateVsSpeedSpace;
  plenar::Space state0VsSpeedSpace;
  plenar::Space state1VsSpeedSpace;
  plenar::Space charPath1Space;
  plenar::Space charPath2Space;

  // 5. Grids and scales.
  UVec2 gridPoints;
  UVec2 gridOffsets;
  Grid<2> grid;
  Grid<2> leftGrid;
  Grid<2> rightGrid;
  Grid<2> extensionGrid;
  VecMat::FixedVector<double, 1> unitLower;
  VecMat::FixedVector<double, 1> unitUpper;
  Boundary<1> unitBoundary;
  UVec1 parameterGridPoints;
  UVec1 parameterGridOffsets;
  Grid<1> parameterGrid;
  UVec1 extensionParameterGridPoints;
  UVec1 extensionParameterGridOffsets;
  Grid<1> extensionParameterGrid;
  Scales<2> scales;

  // 6. Work areas, each on the domain or grid it changes.
  WorkArea<2> domainWorkArea;
  WorkArea<2> viewWorkArea;
  WorkArea<2> mainWorkArea;
  WorkArea<2> leftWorkArea;
  WorkArea<2> rightWorkArea;
  WorkArea<2> extensionWorkArea;
  WorkArea<2> paramWorkArea;
  WorkArea<3> stateSpeedWorkArea;
  WorkArea<3> leftWaveManifoldWorkArea;
  WorkArea<3> rightWaveManifoldWorkArea;

  // 7. Current state.
  DVec2 initialState;
  double initialSpeed;
  ShockWave<2> refShockWave;
  Primal<DVec2> refState;
  DVec2 secondState;
  double speed;
  Primal<Sense> sense;
  ShockWave<2> refShockWaveCopy;
  DVec2 clickPoint;
  DVec2 orbitPoint;
  DVec2 selectedState;
  DVec2 firstPoint;
  DVec2 secondPoint;
  // Equilibria on the unclassified and on the classified locus.
  std::vector<ConsPoint<2>> consPoints;
  std::vector<ClassPoint<2>> classPoints;
  // The transitional map: the two samples between which its boundary and
  // the saddle to saddle-node connections are sought, its interior samples
  // and its boundary curves.
  TransMapPoint<2> leftTransMapPoint;
  TransMapPoint<2> rightTransMapPoint;
  std::list<TransMapPoint<2>> transMapPoints;
  std::list<std::list<TransMapPoint<2>>> transMapPointLines;

  // 8. Scenes and scene lists.
  plenar::SourceScene stateScene;
  plenar::SourceScene paramScene;
  plenar::SourceScene leftWaveManifoldScene;
  plenar::SourceScene rightWaveManifoldScene;
  plenar::SourceScene stateVsSpeedScene;
  plenar::SourceScene charPath1Scene;
  plenar::SourceScene charPath2Scene;
  plenar::SourceSceneRefList sceneList;
  plenar::SourceSceneRefList tableSceneList;
  plenar::SourceSceneRefList stateSceneList;
  plenar::SourceSceneRefList resultSceneList;

  // 9. Orbit configuration and the first settings.
  std::vector<DVec2> singularPoints;
  double bufferZone;
  Boundary<2> orbitBoundary;
  std::vector<std::shared_ptr<StoppingCriterion<2>>> extraStoppingCriteria;
  bool rarefactionStopFlag;
  // Its flow resolution is the rarefaction flows' grid resolution.
  OrbitConfig<2> rarefactionOrbitConfig;
  Monitor<ODEIntegrator> rarefactionODEIntegrator;
  Monitor<double> rarefactionRelativeTolerance;
  Monitor<double> rarefactionAbsoluteTolerance;
  Monitor<ODESteppingMode> rarefactionSteppingMode;
  Monitor<double> rarefactionStepSize;
  Monitor<double> rarefactionTargetDistance;
  Monitor<double> rarefactionMinNormIncrement;
  Monitor<double> rarefactionSingularityDistance;
  Monitor<double> rarefactionMinNormRHS;
  Monitor<unsigned long> rarefactionMaxIntegrationSteps;
  Monitor<double> rarefactionArrowSize;
  Monitor<double> rarefactionArrowSpacing;
  Monitor<unsigned long> rarefactionFlowResolution;
  Monitor<double> weakShockRelativeTolerance;
  Monitor<double> weakShockAbsoluteTolerance;
  Monitor<double> zeroSpeedRelativeTolerance;
  Monitor<double> zeroSpeedAbsoluteTolerance;
  Monitor<double> zeroFluxRelativeTolerance;
  Monitor<double> zeroFluxAbsoluteTolerance;
  Monitor<ViscosityMatrixType> viscosityMatrixType;
  // The help mode of the command buttons.
  Monitor<CommandButtonState> commandButtonState;
  Primal<std::string> labelText;

  // 10. Current state and speed, the I/O control's input modes.
  bool currentStateReady;
  InputMode const& inputMode;
  TextInputMode const& textInputMode;

  // 11. Display, classification, family, projection, mode, curtain, layout
  // and axes settings.
  std::vector<std::string> attributeNames;
  Primal<CurveAttributes> hugoniotAttributes;
  Primal<CurveAttributes> shockCurveAttributes;
  Primal<CurveAttributes> rarefactionCurveAttributes;
  Primal<CurveAttributes> compositeCurveAttributes;
  Primal<CurveAttributes> coincidenceAttributes;
  Primal<CurveAttributes> inflectionAttributes;
  Primal<CurveAttributes> doubleSonicAttributes;
  Primal<CurveAttributes> secondaryBifurcationAttributes;
  Primal<CurveAttributes> extensionCurveAttributes;
  Primal<CurveAttributes> profileOrbitAttributes;
  Primal<CurveAttributes> transitionalAttributes;
  // The field component whose isocline is drawn; nothing changes it.
  std::uint64_t isoclineCount = 0;
  Primal<SpeedDisplayChoices> speedDisplayChoices;
  Primal<AdmissCriteriaEnabled> admissibilityCriteria;
  // The rarefaction that a composite segment of a wave curve continues.
  ::Curve<2> baseCurve;
  Primal<BoundarySide> boundarySide;
  Primal<Family> family;
  Primal<Family> leftFamily;
  Primal<Family> rightFamily;
  Primal<Family> leftWaveCurveFamily;
  Primal<Family> rightWaveCurveFamily;
  // The senses of the left and right wave curves of a Riemann problem.
  Sense leftWaveCurveSense;
  Sense rightWaveCurveSense;
  Primal<SwapStates> swapStates;
  // Records "Sense" and "Swap States" for the pictures in the wave manifolds.
  SpaceType spaceType;
  Primal<ContourAlgorithm> contourAlgorithm;
  DVec2 convTestStepSizes;
  Monitor<double> convTestStepSize;
  Primal<CorrespondenceMode> correspondenceMode;
  Primal<SignsChoice> signsChoice;
  Primal<FieldMode> fieldMode;
  Primal<MatrixEntry> matrixEntry;
  Primal<TensorEntry> tensorEntry;
  Primal<EigenvectorsInfo> eigenvectorsInfo;
  Primal<CalcMode> calcMode;
  Primal<CharacteristicSide> characteristicSide;
  Primal<Projection> curve2DProjection;
  Primal<Projection> hugoniotProjection;
  Primal<Projection> waveCurveProjection;
  Primal<Projection> extensionProjection;
  Primal<Projection> secondaryBifurcationProjection;
  Primal<Projection> doubleSonicProjection;
  Primal<Projection> transitionalMapProjection;
  Primal<ParallelMode> parallelMode;
  Primal<unsigned int> derivativeOrder;
  Primal<WaveCurveBranchType> waveCurveBranchType;
  Primal<WaveCurveDisplayChoice> waveCurveDisplayChoice;
  Primal<double> exclusionFactor3D;
  Primal<double> exclusionFactor4D;
  Primal<bool> noPrecalculation;
  Primal<bool> stepwiseVerifyConnection;
  Primal<bool> discardInadmissibleComponents;
  Primal<std::string> curtainSurfaceCurve;
  Primal<unsigned long> pointFrequency;
  Primal<bool> saveCurtain;
  Primal<LowerLeftAreaPlot> lowerLeftAreaPlot;
  Primal<UpperLeftAreaPlot> upperLeftAreaPlot;
  Primal<RightAreaPlot> rightAreaPlot;
  Primal<AxesLabelsToggles> axesLabelsToggleGroup;
  Primal<double> axesLabelsSize;
  Primal<unsigned long> numberOfAxesLabels;
  Monitor<plenar::Graphics::LineWidth> lineWidth;
  Monitor<double> stippleFactor;

  // 12. Registries and the command store.
  CommandFactory commandFactory;
  ResultFactory resultFactory;
  PanelFactory panelFactory;
  CommandStore commandStore;
  CommandSetup commandSetup;

  // 13. The finite-difference simulation of the Riemann problem, the marks of
  // its two states, and its settings.
  RiemannSimulation riemannSimulation;
  InformativePoint<2> leftSimulationPoint;
  InformativePoint<2> rightSimulationPoint;
  Monitor<double> riemannSimLeftState;
  Monitor<double> riemannSimRightState;
  Monitor<double> riemannSimTolerances;
  Monitor<bool> upwindFlux;
  Monitor<bool> diffusionTerm;
  Monitor<bool> constantDiffusion;
  Monitor<double> fluxTermImplicity;
  Monitor<double> diffusionTermImplicity;
  Monitor<unsigned long> spaceMeshPoints;
  Monitor<bool> adaptiveCFL;
  Monitor<unsigned long> adaptiveCFLFrequency;
  Monitor<double> finalSimulationTime;
  Monitor<double> cflCondPercentage;
  Monitor<double> speedDomainPercentage;
  Monitor<bool> simulationParallel;
  Monitor<bool> riemannSimPlot;

  // 14. The work areas' settings, the interval settings over the model's
  // intervals, the coordinators that keep the work areas consistent, the
  // law's values on the grid (which every contour-based locus reads; they
  // follow "WorkArea") and the maps of the plot windows.
  WorkAreaController<2> domainSetting;
  WorkAreaController<2> viewSetting;
  WorkAreaController<2> workAreaSetting;
  WorkAreaController<2> leftWorkAreaSetting;
  WorkAreaController<2> rightWorkAreaSetting;
  WorkAreaController<2> extensionWorkAreaSetting;
  WorkAreaController<2> paramWorkAreaSetting;
  WorkAreaController<3> stateSpeedWorkAreaSetting;
  WorkAreaController<3> leftWaveManifoldWorkAreaSetting;
  WorkAreaController<3> rightWaveManifoldWorkAreaSetting;
  Monitor<double> speedIntervalSetting;
  Monitor<double> timeIntervalSetting;
  Monitor<double> arclengthIntervalSetting;
  Boundary<2> workAreaBoundary;
  TwoDCoordinator viewCoordinator;
  TwoDCoordinator workAreaCoordinator;
  TwoDCoordinator leftWorkAreaCoordinator;
  TwoDCoordinator rightWorkAreaCoordinator;
  ThreeDCoordinator stateSpeedCoordinator;
  ThreeDCoordinator leftWaveManifoldCoordinator;
  ThreeDCoordinator rightWaveManifoldCoordinator;
  SpeedCoordinator speedCoordinator;
  BoundaryCoordinator boundaryCoordinator;
  ConsLawGridValues<2> gridValues;
  StateSpaceMap stateSpaceMap;
  // Each wave-manifold space onto itself (coordinates 0, 1, 2): the
  // projection through which its window shows the wave-manifold scene.
  plenar::Proj3dMap leftWaveManifoldProjection;
  WaveManifoldMap leftWaveManifoldMap;
  plenar::Proj3dMap rightWaveManifoldProjection;
  WaveManifoldMap rightWaveManifoldMap;
  ParamSpaceMap paramSpaceMap;

  // 15. The first small results and their settings.
  Primal<bool> setSystemViaShockSpeed;
  Primal<AdjugateChoice> adjugateChoice;
  // The configuration of the viscous-profile computations (its settings
  // "Profile ..." come last of all settings).
  std::vector<DVec2> profileSingularPoints;
  ProfileODEConfig<2> profileODEConfig;
  // Makes the picked `selectedState` the current state.
  SelectState selectState;
  Labeler labeler;
  LineResult<2> tempLine;
  LineResult<2> tempParamLine;
  // Sets "Speed Interval" to the characteristic speeds of the domain.
  OptimizeSpeedRange optimizeSpeedRange;
  // The Poincare section of the profile orbits and its switch.
  SegmentResult<2> poincareSegment;
  Monitor<bool> isPoincareSegmentEnabled;
  LineResult<2> sotomayorLine;
  // The listeners of the two lines; they draw through the state-space map.
  PoincareListener poincareListener;
  SotomayorListener sotomayorListener;

  // 16. The model's results.
  ModelResults& modelResults;

  // 17. The computations. Each locus that the model may compute in closed
  // form comes as the general computation, the model's (asked for right
  // after the general one), a selector that makes one of them by
  // "Calculation Mode", and a selector of their curves for the searches.
  ContourUnclassifiedHugoniot<2> unclassifiedHugoniot;
  UnclassifiedHugoniot<2>& modelUnclassifiedHugoniot;
  CalcModeSelectorResult<UnclassifiedHugoniot<2>> unclassifiedHugoniotSelector;
  CalcModeSelector<std::list<std::list<ConsPoint<2>>>> unclassifiedHugoniotCurves;
  Hugoniot<2> hugoniot;
  Hugoniot<2>& modelHugoniot;
  ClassifiedHugoniotService<2> hugoniotService;
  CalcModeSelector<std::list<std::list<ClassPoint<2>>>> hugoniotCurves;

  // The consults and the closest points of the Hugoniot loci, with their
  // curtains: every search guesses from clickPoint and writes secondState.
  HugoniotSigns hugoniotSigns;
  HugoniotSpeeds hugoniotSpeeds;
  // The change point of the Hugoniot locus nearest to clickPoint.
  ClosestChangePoint closestChangePoint;
  ClosestChangePointConsult closestChangePointConsult;
  ConsStateClosestPoint<2> unclassifiedHugoniotClosestPoint;
  Curtain<ConsPoint<2>, 2, Result> unclassifiedHugoniotCurtain;
  ClassStateClosestPoint<2> hugoniotClosestPoint;
  Curtain<ClassPoint<2>, 2, MultiSpaceResult> hugoniotCurtain;

  // The loci of the whole state space: inflection, coincidence and
  // Bogdanov-Takens (general, model, selector, curves), the constant-
  // eigendirection level curves, and the closest points and curtains of the
  // three classified loci. The coincidence and Bogdanov-Takens searches
  // take secondState as their reference state and write it.
  UnclassifiedInflection unclassifiedInflection;
  UnclassifiedInflection& modelUnclassifiedInflection;
  CalcModeSelectorResult<UnclassifiedInflection> unclassifiedInflectionSelector;
  Inflection inflection;
  Inflection& modelInflection;
  CalcModeSelectorResult<Inflection> inflectionSelector;
  CalcModeSelector<std::list<std::list<ClassInflPoint<2>>>> inflectionCurves;
  Coincidence<2> coincidence;
  Coincidence<2>& modelCoincidence;
  CalcModeSelectorResult<Coincidence<2>> coincidenceSelector;
  CalcModeSelector<std::list<std::list<ClassPoint<2>>>> coincidenceCurves;
  BogdanovTakens<2> bogdanovTakens;
  BogdanovTakens<2>& modelBogdanovTakens;
  CalcModeSelectorResult<BogdanovTakens<2>> bogdanovTakensSelector;
  CalcModeSelector<std::list<std::list<ClassPoint<2>>>> bogdanovTakensCurves;
  ConstEigenDirLevelCurves constEigenDirLevelCurves;
  ClassInflClosestPoint<2> inflectionClosestPoint;
  Curtain<ClassInflPoint<2>, 2, MultiSpaceResult> inflectionCurtain;
  ClassStateClosestPoint<2> coincidenceClosestPoint;
  Curtain<ClassPoint<2>, 2, MultiSpaceResult> coincidenceCurtain;
  ClassStateClosestPoint<2> bogdanovTakensClosestPoint;
  Curtain<ClassPoint<2>, 2, MultiSpaceResult> bogdanovTakensCurtain;
  // The loci of pairs of states over leftGrid x rightGrid (general, model,
  // selector, curves), their closest points and curtains (from clickPoint
  // into secondState) and their consults.
  UnclassifiedDoubleSonic unclassifiedDoubleSonic;
  UnclassifiedDoubleSonic& modelUnclassifiedDoubleSonic;
  CalcModeSelectorResult<UnclassifiedDoubleSonic> unclassifiedDoubleSonicSelector;
  DoubleSonic doubleSonic;
  DoubleSonic& modelDoubleSonic;
  CalcModeSelectorResult<DoubleSonic> doubleSonicSelector;
  CalcModeSelector<std::list<std::list<ClassShockPoint<2>>>> doubleSonicCurves;
  UnclassifiedSecBif unclassifiedSecBif;
  UnclassifiedSecBifBase& modelUnclassifiedSecBif;
  CalcModeSelectorResult<UnclassifiedSecBifBase> unclassifiedSecBifSelector;
  SecBif secBif;
  SecBif& modelSecBif;
  CalcModeSelectorResult<SecBif> secBifSelector;
  CalcModeSelector<std::list<std::list<ClassShockPoint<2>>>> secBifCurves;
  ClassShockClosestPoint<DoubleSonicClassification> doubleSonicClosestPoint;
  Curtain<ClassShockPoint<2>, 2, MultiSpaceResult> doubleSonicCurtain;
  ClassShockClosestPoint<SecBifClassification> secBifClosestPoint;
  Curtain<ClassShockPoint<2>, 2, MultiSpaceResult> secBifCurtain;
  DoubleSonicSigns doubleSonicSigns;
  SecBifSigns secBifSigns;

  // Shock waves and equilibria. The copy results copy from the reference
  // shock (or its copy) into the settings and states named.
  ShockWaveResult<2> shockWaveResult;
  // Picks `refShockWave` on the Hugoniot locus nearest to clickPoint.
  ShockWaveChoice<2> shockWaveChoice;
  CopyResult<DVec2> copyRefState;
  CopyResult<double> copySpeed;
  CopyResult<DVec2> copyOppositeToClick;
  CopyResult<DVec2> copyRefStateFromCopy;
  CopyResult<DVec2> copyOppositeToSecond;
  ShockWaveEquilibria<2> shockWaveEquilibria;
  Equilibria<2, ConsPoint<2>> unclassifiedEquilibria;
  CompoundResult choiceUnclassifiedEquilibria;
  Equilibria<2, ClassPoint<2>> classifiedEquilibria;
  // The shock picked by shockWaveChoice, then its equilibria.
  CompoundResult choiceEquilibria;
  Equilibria<2, ClassPoint<2>> stateEquilibria;
  SecondEquilibrium<2> secondEquilibrium;

  // Viscous profiles and invariant manifolds of the reference shock or of
  // "RefState" and `speed`. A compound makes its members in order.
  ProfileODE<2> profileODE;
  ProfileOrbit<2> profileOrbit;
  CompoundResult profileOrbitGroup;
  InvManifoldsEigenvectors<2> shockEigenvectors;
  CompoundResult choiceShockEigenvectors;
  InvManifoldsEigenvectors<2> stateEigenvectors;
  CompoundResult choiceStateEigenvectors;
  CompoundResult stateEquilibriaEigenvectors;
  InvariantManifolds<2> shockInvariantManifolds;
  CompoundResult choiceShockInvariantManifolds;
  InvariantManifolds<2> stateInvariantManifolds;
  CompoundResult stateInvariantManifoldsGroup;
  CompoundResult stateEquilibriaInvariantManifolds;
  ConnectedInvManifolds<2> connectedInvariantManifolds;
  CompoundResult choiceConnectedInvariantManifolds;
  CompoundResult stateEquilibriaConnectedInvariantManifolds;
  ChangePointInvManifolds<2> changePointInvariantManifolds;
  CompoundResult changePointInvariantManifoldsGroup;
  PerturbPointResult perturbPoint;
  CompoundResult perturbedInvariantManifoldsGroup;

  // Grid flows and isoclines: the isocline of the profile field of
  // "RefState" and `speed`, the rarefaction flow of the current family,
  // the profile flows of the reference shock and of "RefState" and
  // `speed`, and the latter after the equilibria of "RefState".
  Isocline<2> isocline;
  RarefactionFlow<2> rarefactionFlow;
  ProfileFlow<2> shockProfileFlow;
  CompoundResult choiceShockProfileFlow;
  ProfileFlow<2> stateProfileFlow;
  CompoundResult stateEquilibriaStateProfileFlow;

  // Connection verifiers of the shock in `refShockWave` (one result each,
  // reused from command to command).
  LaxShockConnectionVerifier<2> connectionVerifier;
  ExtensionConnectionVerifier<2> extensionConnectionVerifier;

  // The fundamental curves of "RefState": integral, rarefaction and shock
  // curves, the shock of the shock curve nearest to clickPoint (it becomes
  // `refShockWave`), the unclassified and classified extensions of the
  // rarefaction curve and the composite curve (each made after the
  // rarefaction curve, whose last make they extend), the closest points and
  // curtains of these curves, and the classified extensions of the shock
  // and composite curves through their closest points and in the extension
  // work area, each followed by the package of its commands.
  IntegralCurve<2> integralCurve;
  RarefactionCurve<2> rarefactionCurve;
  ShockCurve<2> shockCurve;
  ShockWaveOnShockCurve<2> shockWaveOnShockCurve;
  RarefactionExtension<2> rarefactionExtension;
  RarefactionExtensionClassified<2> rarefactionExtensionClassified;
  CompoundResult rarefactionExtensionGroup;
  CompositeCurve<2> compositeCurve;
  CompoundResult compositeCurveGroup;
  RarefCurveClosestPoint<2> integralCurveClosestPoint;
  Curtain<DVec2, 2, MultiSpaceResult> integralCurveCurtain;
  RarefCurveClosestPoint<2> rarefactionCurveClosestPoint;
  Curtain<DVec2, 2, MultiSpaceResult> rarefactionCurveCurtain;
  ShockCurveClosestPoint<2> shockCurveClosestPoint;
  Curtain<ClassPoint<2>, 2, MultiSpaceResult> shockCurveCurtain;
  ClassShockClosestPoint<ExtensionClassification> rarefactionExtensionClosestPoint;
  Curtain<ClassShockPoint<2>, 2, MultiSpaceResult> rarefactionExtensionCurtain;
  ClassShockClosestPoint<ExtensionClassification> compositeCurveClosestPoint;
  Curtain<ClassShockPoint<2>, 2, MultiSpaceResult> compositeCurveCurtain;
  // The viscous signs along the classified rarefaction extension, its
  // correspondence (the shock from a state of the rarefaction curve to its
  // extension state, in both projections) and the two compounds that follow
  // that shock with its profile flow and its invariant manifolds.
  ExtensionSigns rarefactionExtensionSigns;
  CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> rarefactionExtensionCorrespondence;
  CompoundResult rarefactionExtensionFlowCorrespondence;
  CompoundResult rarefactionExtensionInvariantManifoldsCorrespondence;
  ClosestCurveExtension<ClassPoint<2>, MultiSpaceResult> shockCurveExtension;
  ExtensionClassifiedPackage shockCurveExtensionPackage;
  ClosestCurveExtension<ClassShockPoint<2>, MultiSpaceResult> compositeCurveExtension;
  ExtensionClassifiedPackage compositeCurveExtensionPackage;
  WorkAreaExtension<ClassPoint<2>, MultiSpaceResult> shockCurveWorkAreaExtension;
  CurvesExtensionPackage shockCurveWorkAreaExtensionPackage;
  WorkAreaExtension<ClassShockPoint<2>, MultiSpaceResult> compositeCurveWorkAreaExtension;
  CurvesExtensionPackage compositeCurveWorkAreaExtensionPackage;

  // The viscous profiles of the shock of the shock curve nearest to
  // clickPoint, and of the composite shock that the composite curve's
  // correspondence matches to clickPoint (each verified after its shock has
  // become `refShockWave`).
  CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> compositeCorrespondence;
  CompoundResult shockConnectionVerifierGroup;
  CompoundResult compositeConnectionVerifierGroup;

  // Wave curves. The curves fill `baseCurve` with the rarefaction that a
  // composite segment continues and pass the component that a new segment
  // continues through `prototypeComponent` (at first the component of a
  // reference state inside the orbit boundary). The criteria test the
  // points of shock and composite segments ("Admissibility Criteria" bit
  // 0); rarefaction segments have none. The segments of "RefState" are
  // results of their own; the left and right wave curves of a Riemann
  // problem push their own family and sense into "Family" and "Sense".
  std::list<std::shared_ptr<WaveCurveAdmissibilityCriterion<2>>> waveCurveCriteria;
  std::list<std::shared_ptr<PointwiseAdmissibilityCriterion<ClassPoint<2>, 2>>> shockCriteria;
  std::list<std::shared_ptr<PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>>> compositeCriteria;
  DVec2 segmentStartState;
  RefStateSegment<2> prototypeRefStateSegment;
  std::shared_ptr<WaveCurveComponent<2>> prototypeComponent;
  RefStateSegment<2> refStateSegment;
  RarefactionSegment<2> rarefactionSegment;
  ShockSegment<2> shockSegment;
  WaveCurve<2> waveCurve;
  WaveCurve<2> leftWaveCurve;
  WaveCurve<2> rightWaveCurve;
  // The closest points on the segments and wave curves, from clickPoint.
  WaveCurveClosestPoint<2> refStateSegmentClosestPoint;
  WaveCurveClosestPoint<2> rarefactionSegmentClosestPoint;
  WaveCurveClosestPoint<2> shockSegmentClosestPoint;
  WaveCurveClosestPoint<2> waveCurveClosestPoint;
  WaveCurveClosestPoint<2> leftWaveCurveClosestPoint;
  WaveCurveClosestPoint<2> rightWaveCurveClosestPoint;
  // The Riemann solution from the left and right wave curves (guess
  // clickPoint, middle state secondState) and the wave group of the main
  // wave curve at its closest point, each with its compound result.
  WaveCurveIntersection<2> waveCurveIntersection;
  WaveCurveRiemannProblem<2> riemannProblem;
  CompoundResult riemannProblemCompound;
  WaveGroup<2> waveGroup;
  CompoundResult waveGroupCompound;
  // The crossings of the left and right wave curves with the secondary
  // bifurcation locus, from clickPoint (result secondState).
  WaveCurveClass4DIntersection<SecBifClassification> leftWaveCurveSecBif;
  WaveCurveClass4DIntersection<SecBifClassification> rightWaveCurveSecBif;
  // The classified extensions of the component of each wave curve through
  // its closest point (the left and right ones in their own senses), and of
  // the wave curve's components in the extension work area, each followed
  // by the package of its commands.
  WaveCurveExtension waveCurveExtension;
  ExtensionClassifiedPackage waveCurveExtensionPackage;
  WaveCurveExtension leftWaveCurveExtension;
  ExtensionClassifiedPackage leftWaveCurveExtensionPackage;
  WaveCurveExtension rightWaveCurveExtension;
  ExtensionClassifiedPackage rightWaveCurveExtensionPackage;
  WaveCurveWorkAreaExtension waveCurveWorkAreaExtension;
  CurvesExtensionPackage waveCurveWorkAreaExtensionPackage;

  // Curve extensions: of the curve through the closest point on the
  // Hugoniot loci, of a side of the boundary, and of the Hugoniot loci's
  // curves inside the extension work area, each classified one followed by
  // the package of its commands.
  ClosestCurveExtension<ConsPoint<2>, Result> unclassifiedHugoniotExtension;
  ClosestCurveExtension<ClassPoint<2>, MultiSpaceResult> hugoniotExtension;
  ExtensionClassifiedPackage hugoniotExtensionPackage;
  BoundaryExtension boundaryExtension;
  BoundaryExtensionClassified boundaryExtensionClassified;
  ExtensionClassifiedPackage boundaryExtensionPackage;
  WorkAreaExtension<ConsPoint<2>, Result> unclassifiedHugoniotWorkAreaExtension;
  WorkAreaExtension<ClassPoint<2>, MultiSpaceResult> hugoniotWorkAreaExtension;
  CurvesExtensionPackage hugoniotWorkAreaExtensionPackage;

  // The correspondences of the two loci of pairs of states (the shock at
  // the pair nearest to clickPoint becomes refShockWave, then its
  // equilibria), each also followed by the profile flow or the invariant
  // manifolds of that shock; then the curve extensions of the five
  // bifurcation loci through their closest points and in the extension
  // work area, each classified one followed by its package. The secondary
  // bifurcation locus's extension of all its lines and the model's one are
  // held; no command uses them.
  ShockPairCorrespondenceResult doubleSonicCorrespondence;
  ShockPairCorrespondenceResult& modelDoubleSonicCorrespondence;
  CalcModeSelectorResult<ShockPairCorrespondenceResult> doubleSonicCorrespondenceSelector;
  CompoundResult doubleSonicFlowCorrespondence;
  CompoundResult doubleSonicInvariantManifoldsCorrespondence;
  ShockPairCorrespondenceResult secBifCorrespondence;
  ShockPairCorrespondenceResult& modelSecBifCorrespondence;
  CalcModeSelectorResult<ShockPairCorrespondenceResult> secBifCorrespondenceSelector;
  CompoundResult secBifFlowCorrespondence;
  CompoundResult secBifInvariantManifoldsCorrespondence;
  ClosestCurveExtension<ClassInflPoint<2>, MultiSpaceResult> inflectionExtension;
  ExtensionClassifiedPackage inflectionExtensionPackage;
  ClosestCurveExtension<ClassPoint<2>, MultiSpaceResult> coincidenceExtension;
  ExtensionClassifiedPackage coincidenceExtensionPackage;
  ClosestCurveExtension<ClassPoint<2>, MultiSpaceResult> bogdanovTakensExtension;
  ExtensionClassifiedPackage bogdanovTakensExtensionPackage;
  ClosestCurveExtension<ClassShockPoint<2>, MultiSpaceResult> doubleSonicExtension;
  ExtensionClassifiedPackage doubleSonicExtensionPackage;
  ContourCurvesExtension<SecBif> secBifContourExtension;
  CurvesExtension& modelSecBifExtension;
  ClosestCurveExtension<ClassShockPoint<2>, MultiSpaceResult> secBifExtension;
  ExtensionClassifiedPackage secBifExtensionPackage;
  WorkAreaExtension<ClassInflPoint<2>, MultiSpaceResult> inflectionWorkAreaExtension;
  CurvesExtensionPackage inflectionWorkAreaExtensionPackage;
  WorkAreaExtension<ClassPoint<2>, MultiSpaceResult> coincidenceWorkAreaExtension;
  CurvesExtensionPackage coincidenceWorkAreaExtensionPackage;
  WorkAreaExtension<ClassPoint<2>, MultiSpaceResult> bogdanovTakensWorkAreaExtension;
  CurvesExtensionPackage bogdanovTakensWorkAreaExtensionPackage;
  WorkAreaExtension<ClassShockPoint<2>, MultiSpaceResult> doubleSonicWorkAreaExtension;
  CurvesExtensionPackage doubleSonicWorkAreaExtensionPackage;
  WorkAreaExtension<ClassShockPoint<2>, MultiSpaceResult> secBifWorkAreaExtension;
  CurvesExtensionPackage secBifWorkAreaExtensionPackage;

  // The saddle-saddle connection of the reference state along its
  // classified Hugoniot locus, started at `hugoniotClosestPoint` and stopped
  // at `sotomayorLine`; its shock is `refShockWaveCopy`.
  SSConnection<2> ssConnection;
  // The connection at the Guess point (the nearest point of the locus, its
  // shock, the search), and the same after the locus of a new "RefState",
  // guessed at the last connection's opposite state.
  CompoundResult ssConnectionGroup;
  CompoundResult ssConnectionDragGroup;
  // How far a connection goes, and whether it records its bisection steps.
  Monitor<ConnCalcMode> ssConnCalcMode;
  Monitor<bool> showSSBisectionSteps;
  // The steps of a connection run one after the other: the initial shock
  // (with the nearest point of the locus and its shock), the bracket, the
  // recorded bisection and the drawing of its steps.
  SSConnectionGuess<2> ssGuess;
  CompoundResult ssGuessGroup;
  SSConnectionSearch<2> ssSearch;
  SSBisectionResult<2> ssBisection;
  SSBisectionSteps<2> ssBisectionSteps;

  // The transitional map: its interior (a saddle-saddle search per sample,
  // guessed at the Guess point) and the clearing of it; the saddle to
  // saddle-node connection between the two picked points (with the copies
  // of its shock), and the one between the two transitional-map samples;
  // the boundary from those samples; the correspondence of a state with the
  // nearest sample; the samples added one by one or on a grid over its own
  // work area, and removed.
  TransitionalInterior<2> transitionalInterior;
  ClearTransitionalInterior<2> clearTransitionalInterior;
  SSNConnection<2> ssnConnection;
  CompoundResult ssnConnectionGroup;
  SSNConnection<2> transMapSSNConnection;
  TransitionalBoundary<2> transitionalBoundary;
  TransitionalBoundaryAtPoints<2> transitionalBoundaryAtPoints;
  // The closest point on the boundary's curves (in the projection of
  // "Transitional Map Projection") and its curtain; the classified
  // extension of the curve found, and the extensions of every boundary curve
  // inside the extension work area, each with the package of its commands.
  TransMapPointClosestPoint<2> transMapClosestPoint;
  Curtain<TransMapPoint<2>, 2, MultiSpaceResult> transMapCurtain;
  ClosestCurveExtension<TransMapPoint<2>, MultiSpaceResult> transMapExtension;
  ExtensionClassifiedPackage transMapExtensionPackage;
  WorkAreaExtension<TransMapPoint<2>, MultiSpaceResult> transMapWorkAreaExtension;
  CurvesExtensionPackage transMapWorkAreaExtensionPackage;
  Monitor<bool> showSSNBisectionSteps;
  Monitor<bool> transitionalGridCalculation;
  Primal<TransCorrespViewMode> transCorrespViewMode;
  // The transitional shock joining the two newest stored wave curves,
  // started at the point of either nearest to the Guess point, with its
  // calculation mode and its steps one after the other (initial shock,
  // bracket, bisection, drawing of its steps).
  TransWaveCurveConnection<2> transWaveCurveConnection;
  Monitor<ConnCalcMode> transWaveCurveConnCalcMode;
  SSConnectionGuess<2> transWaveCurveGuess;
  SSConnectionSearch<2> transWaveCurveSearch;
  SSBisectionResult<2> transWaveCurveBisection;
  SSBisectionSteps<2> transWaveCurveBisectionSteps;
  TransitionalCorrespondence<2> transitionalCorrespondence;
  AddTransitionalGrid<2> addTransitionalGrid;
  AddTransitionalPoint<2> addTransitionalPoint;
  WorkArea<2> transitionalGridArea;
  RemoveTransitionalPoint<2> removeTransitionalPoint;
  WorkAreaController<2> transitionalGridSetting;
  // The steps of a saddle to saddle-node connection run by hand.
  SSNConnectionGuess<2> ssnGuess;
  CompoundResult ssnGuessGroup;
  SSNConnectionGuessAtPoints<2> ssnGuessAtPoints;
  SSNBisectionResult<2> ssnBisection;
  SSNBisectionSSResult<2> ssnBisectionSS;
  SSNBisectionSteps<2> ssnBisectionSteps;

  // Results on the stored-result table.
  DisplayResultTable displayResultTable;
  EraseResultTable eraseResultTable;
  ReplayResultTable<2> replayResultTable;
  VaryRefStateResultTable<2> varyRefStateResultTable;
  SelectClosestInResultTable selectClosestInResultTable;
  DeselectResultTable deselectResultTable;
  SelectInResultTable selectFirstInResultTable;
  SelectInResultTable selectNextInResultTable;
  SelectInResultTable selectPreviousInResultTable;
  SelectInResultTable selectLastInResultTable;
  // The error flow of the derivative checks, on its own resolution.
  VecMat::FixedVector<unsigned long, 2> errorFlowResolution;
  FourthOrderCentralDifference finiteDifference;
  // The convergence testers of the law's fields: at the tester's own point
  // with the steps h, h/2, h/4, and over the grid.
  ConsLawTester<2> pointTester;
  ConsLawTester<2> gridTester;
  ConsLawErrorFlow<2> errorFlow;
  // The finite-difference error of one derivative entry at `clickPoint`.
  ShowConsLawError<2> showError;
  // The derivative checks of the profile field ("Profile ODE Jet").
  JetDebuggingPackage jetDebugging;

  // 18. The resolutions, the scales' coordinator (the scales follow
  // "WorkArea" and its resolution), the last settings and the profile orbit
  // settings.
  Monitor<unsigned long> workAreaResolution;
  Monitor<unsigned long> leftWorkAreaResolution;
  Monitor<unsigned long> rightWorkAreaResolution;
  Monitor<unsigned long> extensionWorkAreaResolution;
  Monitor<unsigned long> transitionalGridResolution;
  Monitor<unsigned long> parameterResolution1D;
  Monitor<unsigned long> extensionParameterResolution1D;
  ScalesCoordinator scalesCoordinator;
  Monitor<bool> listenerAutomaticSaving;
  Monitor<OutputStyle> outputStyle;
  Monitor<IncrementMode> incrementMode;
  // How connections through a profile flow would be found; kept for run
  // files and the orbits settings panel, nothing reads it yet.
  ConnCalcMode flowConnCalcModeValue = ConnCalcMode::Search;
  Monitor<ConnCalcMode> flowConnCalcMode;
  // The step count of `waveCurve` (0: the whole curve at every make).
  Monitor<unsigned long> maxWaveCurveSegments;
  // The profile orbit settings over `profileODEConfig`, last of all
  // settings; the flow resolution is the profile flows' grid resolution.
  Monitor<ODEIntegrator> profileODEIntegrator;
  Monitor<double> profileRelativeTolerance;
  Monitor<double> profileAbsoluteTolerance;
  Monitor<ODESteppingMode> profileSteppingMode;
  Monitor<double> profileStepSize;
  Monitor<double> profileTargetDistance;
  Monitor<double> profileMinNormIncrement;
  Monitor<double> profileSingularityDistance;
  Monitor<double> profileMinNormRHS;
  Monitor<unsigned long> profileMaxIntegrationSteps;
  Monitor<double> profileArrowSize;
  Monitor<double> profileArrowSpacing;
  Monitor<double> profileEquilibriumPerturbation;
  Monitor<double> profileZeroTolerance;
  Monitor<unsigned long> profileMaxSSIterations;
  Monitor<double> profileSSGapTolerance;
  Monitor<double> profileTransBdryStepSize;
  Monitor<unsigned long> profileFlowResolution;

  // 19. The mouse listeners, from the reset listener to the run-time one.
  // None is armed here: a listener command puts one into the view of a plot
  // window, and a click there becomes the command line of its computation.
  // Those that write a state write the picked state (or, in the text input
  // modes, the current state) before they make. Arming the reset listener
  // leaves a view without a reacting listener.
  InsertableListener resetListener;
  PointListener selectStateListener;
  ConsultListener labelListener;
  LineListener tempLineListener;
  // Built on the parameter plane's map, the map of the window it is armed in.
  LineListener tempParamLineListener;
  ParamSelectorListener selectFluxParamsListener;
  WorkAreaListener selectViewListener;
  WorkAreaListener selectWorkAreaListener;
  WorkAreaListener selectExtensionWorkAreaListener;
  WorkAreaListener selectLeftWorkAreaListener;
  WorkAreaListener selectRightWorkAreaListener;
  PointListener unclassifiedHugoniotListener;
  PointListener hugoniotListener;
  PointListener consLawConvergenceListener;
  PointListener showConsLawErrorListener;
  ConsultListener changePointTypeListener;
  PointListener shockWaveListener;
  // The consults and closest points of the Hugoniot loci.
  ConsultListener hugoniotSpeedsListener;
  ConsultListener hugoniotClassificationListener;
  ClosestPointListener<ConsStateClosestPoint<2>> unclassifiedHugoniotClosestPointListener;
  PointListener unclassifiedHugoniotCurtainListener;
  ClosestPointListener<ClassStateClosestPoint<2>> hugoniotClosestPointListener;
  PointListener hugoniotCurtainListener;
  // The closest points and curtains of the loci of the whole state space.
  ClosestPointListener<ClassInflClosestPoint<2>> inflectionClosestPointListener;
  PointListener inflectionCurtainListener;
  ClosestPointListener<ClassStateClosestPoint<2>> coincidenceClosestPointListener;
  PointListener coincidenceCurtainListener;
  ClosestPointListener<ClassStateClosestPoint<2>> bogdanovTakensClosestPointListener;
  PointListener bogdanovTakensCurtainListener;
  // The closest points, curtains, consults and correspondences of the loci
  // of pairs of states.
  ClosestPointListener<ClassShockClosestPoint<DoubleSonicClassification>> doubleSonicClosestPointListener;
  PointListener doubleSonicCurtainListener;
  ClosestPointListener<ClassShockClosestPoint<SecBifClassification>> secondaryBifurcationClosestPointListener;
  PointListener secondaryBifurcationCurtainListener;
  ConsultListener doubleSonicClassificationListener;
  PointListener doubleSonicCorrespondenceListener;
  PointListener doubleSonicFlowCorrespondenceListener;
  PointListener doubleSonicInvariantManifoldsCorrespondenceListener;
  ConsultListener secondaryBifurcationClassificationListener;
  PointListener secondaryBifurcationCorrespondenceListener;
  PointListener secondaryBifurcationFlowCorrespondenceListener;
  PointListener secondaryBifurcationInvariantManifoldsCorrespondenceListener;
  // The fundamental curves of "RefState", their extensions, closest points
  // and curtains.
  PointListener integralCurveListener;
  PointListener rarefactionCurveListener;
  PointListener shockCurveListener;
  PointListener unclassifiedRarefactionCurveExtensionListener;
  PointListener rarefactionCurveExtensionListener;
  PointListener compositeCurveListener;
  ClosestPointListener<RarefCurveClosestPoint<2>> integralCurveClosestPointListener;
  PointListener integralCurveCurtainListener;
  ClosestPointListener<RarefCurveClosestPoint<2>> rarefactionCurveClosestPointListener;
  PointListener rarefactionCurveCurtainListener;
  ClosestPointListener<ClassStateClosestPoint<2>> shockCurveClosestPointListener;
  PointListener shockCurveCurtainListener;
  ClosestPointListener<ClassShockClosestPoint<ExtensionClassification>> rarefactionCurveExtensionClosestPointListener;
  PointListener rarefactionCurveExtensionCurtainListener;
  ClosestPointListener<ClassShockClosestPoint<ExtensionClassification>> compositeCurveClosestPointListener;
  PointListener compositeCurveCurtainListener;
  ConsultListener rarefactionCurveExtensionClassificationListener;
  PointListener rarefactionCurveExtensionCorrespondenceListener;
  PointListener rarefactionCurveExtensionFlowCorrespondenceListener;
  PointListener rarefactionCurveExtensionInvariantManifoldsCorrespondenceListener;
  // The connection verifiers pick the Guess point; the segments and wave
  // curves move "RefState".
  PointListener shockConnectionVerifierListener;
  PointListener compositeConnectionVerifierListener;
  PointListener refStateSegmentListener;
  PointListener rarefactionSegmentListener;
  PointListener shockSegmentListener;
  PointListener waveCurveListener;
  PointListener leftWaveCurveListener;
  PointListener rightWaveCurveListener;
  PointListener riemannSimLeftStateListener;
  PointListener riemannSimRightStateListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> refStateSegmentClosestPointListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> rarefactionSegmentClosestPointListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> shockSegmentClosestPointListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> waveCurveClosestPointListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> leftWaveCurveClosestPointListener;
  ClosestPointListener<WaveCurveClosestPoint<2>> rightWaveCurveClosestPointListener;
  // A pick on the wave curve sets "RefState" and `speed` and follows the
  // shock there with its profile flow, or the state and speed with the
  // invariant manifolds.
  WaveCurveTransitionListener<WaveCurveClosestPoint<2>> waveCurveFlowCorrespondenceListener;
  WaveCurveTransitionListener<WaveCurveClosestPoint<2>> waveCurveInvariantManifoldsCorrespondenceListener;
  PointListener waveGroupListener;
  PointListener riemannProblemListener;
  PointListener leftWaveCurveSecBifIntersectionListener;
  PointListener rightWaveCurveSecBifIntersectionListener;
  PointListener varyRefStateInTableListener;
  PointListener selectClosestInTableListener;
  // Listeners of the equilibria and the profile orbit.
  PointListener equilibriaListener;
  PointListener secondEquilibriumListener;
  PointListener shockEigenvectorsListener;
  PointListener allEigenvectorsListener;
  PointListener profileOrbitListener;
  PointListener profileFlowListener;
  PointListener shockInvariantManifoldsListener;
  PointListener allInvariantManifoldsListener;
  PointListener connectedInvariantManifoldsListener;
  PointListener changePointInvariantManifoldsListener;
  PointListener perturbedInvariantManifoldsListener;
  // The saddle-saddle connection: its guess and the connection pick the
  // Guess point, the drag listener moves "RefState".
  PointListener ssConnectionGuessListener;
  PointListener saddleToSaddleConnectionListener;
  PointListener saddleToSaddleConnectionDragListener;
  // The transitional map: its grid's work area, the samples added and
  // removed one by one, the saddle to saddle-node connections and their
  // guesses, the boundary and the correspondence.
  WorkAreaListener transitionalGridListener;
  PointListener addTransitionalPointListener;
  PointListener removeTransitionalPointListener;
  SecondPointListener saddleToSaddleNodeConnectionListener;
  PointListener ssnConnectionGuessListener;
  SecondPointListener ssnGuessAtPointsListener;
  SecondPointListener transitionalBoundaryListener;
  TransCorrespListener transitionalCorrespondenceListener;
  // The boundary's extension at the Guess point (installed by no command),
  // its closest point and its curtain.
  PointListener transMapExtensionListener;
  ClosestPointListener<TransMapPointClosestPoint<2>> transitionalBoundaryClosestPointListener;
  PointListener transitionalBoundaryCurtainListener;
  // The transitional wave-curve connection: its initial shock at the Guess
  // point, and the connection itself, which in animated mode drives the
  // wave-curve listener.
  PointListener transWaveCurveGuessListener;
  SSConnectionListener<TransWaveCurveConnection<2>> transWaveCurveConnListener;
  // The listener of the constructions: a click runs the lines of a file.
  RunTimeListener2d runTimeListener;

  // 20. The model's widget creators and extra hooks.
  ModelWidgetsCreatorsBase& modelWidgetsCreators;
  ModelExtra& modelExtra;

  // 21. The plot windows, then the object that shows and hides them as the
  // area settings choose. Destroyed first, while everything they show exists.
  PlotWindows plotWindows;
  ControlPlotWindows controlPlotWindows;
};

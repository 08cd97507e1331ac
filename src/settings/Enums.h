#pragma once
// The option enumerations of the application and their name tables.
//
// Every enumeration is stored as a 32-bit signed integer with the values
// 0 .. n-1, value i being named by entry i of EnumIO<E>::enum_names(). The
// names are the words that users type after a setting's name, and that the
// journal, the JSON mirror, saved results and messages show; the title names
// the settings of the type (a prefix followed directly by the title).
//
// The enumerators are named after the value names where a name is a valid
// identifier. Names made of punctuation get spelled-out enumerators
// (MatrixEntry::E12 is "(1,2)", SignsChoice::PlusPlus is "++"; in
// ViscSignsType a trailing sign pattern is dropped, and a name that is only a
// pattern is spelled with P, M and C for "+", "-" and ".":
// ViscSignsType::Signs_0PPP is "0+++"). `ChangeType::NoChange` ("None") and
// `SwapStates::AlwaysSwap` ("Always") avoid the X11 macros None and Always.

#include <cstdint>

#include "numerics/basics/Family.h"
#include "numerics/basics/Shape.h"
#include "settings/EnumIO.h"


// Inverse or adjugate of a matrix (viscosity settings).
enum class AdjugateChoice : std::int32_t {
  UseInverse,
  UseAdjugate,
};
template <> std::vector<std::string> const& EnumIO<AdjugateChoice>::enum_names();
template <> std::string const& EnumIO<AdjugateChoice>::description();

// Plot-space groups whose axes labels are switched by one flag each.
enum class AxesLabelsToggleGroup : std::int32_t {
  StateSpace,
  ParamSpace,
  StateSpeed,
  CharPaths,
  WaveManifold,
  Model,
};
template <> std::vector<std::string> const& EnumIO<AxesLabelsToggleGroup>::enum_names();
template <> std::string const& EnumIO<AxesLabelsToggleGroup>::description();

// The application's general computation or the model's own.
enum class CalcMode : std::int32_t {
  General,
  Model,
};
template <> std::vector<std::string> const& EnumIO<CalcMode>::enum_names();
template <> std::string const& EnumIO<CalcMode>::description();

// Kind of change found along a classified Hugoniot locus.
enum class ChangeType : std::int32_t {
  Sonic,
  BogdanovTakens,
  Hopf,
  NoChange,  // "None"
};
template <> std::vector<std::string> const& EnumIO<ChangeType>::enum_names();
template <> std::string const& EnumIO<ChangeType>::description();

// Option of the curve extensions.
enum class CharacteristicSide : std::int32_t {
  Curve,
  Interior,
};
template <> std::vector<std::string> const& EnumIO<CharacteristicSide>::enum_names();
template <> std::string const& EnumIO<CharacteristicSide>::description();

// Help mode of the command buttons.
enum class CommandButtonState : std::int32_t {
  Default,
  WhatIs,
  NextAction,
};
template <> std::vector<std::string> const& EnumIO<CommandButtonState>::enum_names();
template <> std::string const& EnumIO<CommandButtonState>::description();

// Modifier of command-button lines.
enum class CommandState : std::int32_t {
  Default,
  Redraw,
  Unclassified,
  Classification,
  ClosestPoint,
  Correspondence,
  FlowCorrespondence,
  InvariantManifoldsCorrespondence,
  Extension,
  ExtensionCorrespondence,
  ExtensionFlowCorrespondence,
  ExtensionInvariantManifoldsCorrespondence,
  DoubleExtension,
  DoubleExtensionCorrespondence,
  WorkAreaExtension,
  CurtainBaseCurve,
  CurtainSurfaceCurve,
  ReadFromFile,
  SaveToFile,
  Attributes,
  PostEraseAdd,
  PostEraseRemoveMatches,
};
template <> std::vector<std::string> const& EnumIO<CommandState>::enum_names();
template <> std::string const& EnumIO<CommandState>::description();

// What a pick on a wave curve echoes.
enum class CommandStringType : std::int32_t {
  AtPoint,
  AtSpeed,
  AtPoints,
  AtPointSpeed,
};
template <> std::vector<std::string> const& EnumIO<CommandStringType>::enum_names();
template <> std::string const& EnumIO<CommandStringType>::description();

// How a connection is found.
enum class ConnCalcMode : std::int32_t {
  Search,
  Calculation,
  AnimCalcul,
};
template <> std::vector<std::string> const& EnumIO<ConnCalcMode>::enum_names();
template <> std::string const& EnumIO<ConnCalcMode>::description();

// Kind of conservation law.
enum class ConsLawType : std::int32_t {
  Theory,
  Brenta,
  Chem,
};
template <> std::vector<std::string> const& EnumIO<ConsLawType>::enum_names();
template <> std::string const& EnumIO<ConsLawType>::description();

// Source of the values for Hugoniot sign changes.
enum class ContourAlgorithm : std::int32_t {
  JetValues,
  GridValues,
};
template <> std::vector<std::string> const& EnumIO<ContourAlgorithm>::enum_names();
template <> std::string const& EnumIO<ContourAlgorithm>::description();

// First or second equilibrium of a correspondence.
enum class CorrespondenceMode : std::int32_t {
  FirstEquil,
  SecondEquil,
};
template <> std::vector<std::string> const& EnumIO<CorrespondenceMode>::enum_names();
template <> std::string const& EnumIO<CorrespondenceMode>::description();

// Kind of curve handed to the contour builders.
enum class CurveType : std::int32_t {
  Inflection,
  Extension,
  DoubleSonic,
  Coincidence,
  BogdanovTakens,
  SecondaryBifurcation,
  Isocline,
  JetError,
};
template <> std::vector<std::string> const& EnumIO<CurveType>::enum_names();
template <> std::string const& EnumIO<CurveType>::description();

// Eigenvector information of invariant manifolds.
enum class EigenvectorsInfo : std::int32_t {
  Off,
  On,
};
template <> std::vector<std::string> const& EnumIO<EigenvectorsInfo>::enum_names();
template <> std::string const& EnumIO<EigenvectorsInfo>::description();

// Wave family (defined with the numerical basics).
template <> std::vector<std::string> const& EnumIO<Family>::enum_names();
template <> std::string const& EnumIO<Family>::description();

// Conservation-law field tested by the jet testers.
enum class FieldMode : std::int32_t {
  Accumulation,
  Flux,
  Viscosity,
};
template <> std::vector<std::string> const& EnumIO<FieldMode>::enum_names();
template <> std::string const& EnumIO<FieldMode>::description();

// Which run file a file-name control acts on.
enum class FileType : std::int32_t {
  Input,
  Output,
  Error,
};
template <> std::vector<std::string> const& EnumIO<FileType>::enum_names();
template <> std::string const& EnumIO<FileType>::description();

// Groups of cached per-node grid values.
enum class GridValuesGroup : std::int32_t {
  All,
  AccumFlux,
  JacAccumFlux,
  CharSpeeds,
};
template <> std::vector<std::string> const& EnumIO<GridValuesGroup>::enum_names();
template <> std::string const& EnumIO<GridValuesGroup>::description();

// Both ways, increase or decrease.
enum class IncrementMode : std::int32_t {
  BothWays,
  Increase,
  Decrease,
};
template <> std::vector<std::string> const& EnumIO<IncrementMode>::enum_names();
template <> std::string const& EnumIO<IncrementMode>::description();

// View input from the mouse, from typed text, or from typed text once.
enum class InputMode : std::int32_t {
  Mouse,
  Text,
  TextOnce,
};
template <> std::vector<std::string> const& EnumIO<InputMode>::enum_names();
template <> std::string const& EnumIO<InputMode>::description();

// What the lower-left plot area shows.
enum class LowerLeftAreaPlot : std::int32_t {
  CharPaths,
  ParamSpace,
};
template <> std::vector<std::string> const& EnumIO<LowerLeftAreaPlot>::enum_names();
template <> std::string const& EnumIO<LowerLeftAreaPlot>::description();

// Direction in which an invariant manifold is integrated.
enum class ManifoldDirection : std::int32_t {
  Forward,
  Backward,
  Bidirectional,
};
template <> std::vector<std::string> const& EnumIO<ManifoldDirection>::enum_names();
template <> std::string const& EnumIO<ManifoldDirection>::description();

// First-derivative entry shown by the jet-error tools.
enum class MatrixEntry : std::int32_t {
  E11,  // "(1,1)"
  E12,  // "(1,2)"
  E21,  // "(2,1)"
  E22,  // "(2,2)"
};
template <> std::vector<std::string> const& EnumIO<MatrixEntry>::enum_names();
template <> std::string const& EnumIO<MatrixEntry>::description();

// Nonlinear iterator (one choice).
enum class NonlinIterator : std::int32_t {
  SUNNonlinIterator,
};
template <> std::vector<std::string> const& EnumIO<NonlinIterator>::enum_names();
template <> std::string const& EnumIO<NonlinIterator>::description();

// ODE back end and its Jacobian handling.
enum class ODEIntegrator : std::int32_t {
  LSODE,
  LSODENumericalJacobian,
  LSODEJacobian,
  RungeKutta,
  Rosenbrock,
  CVODENonstiff,
  CVODENumericalJacobian,
  CVODEJacobian,
};
template <> std::vector<std::string> const& EnumIO<ODEIntegrator>::enum_names();
template <> std::string const& EnumIO<ODEIntegrator>::description();

// Orbit stepping by constant parameter increment or constant distance.
enum class ODESteppingMode : std::int32_t {
  ConstParamIncr,
  ConstDistance,
};
template <> std::vector<std::string> const& EnumIO<ODESteppingMode>::enum_names();
template <> std::string const& EnumIO<ODESteppingMode>::description();

// Form of saved result files.
enum class OutputStyle : std::int32_t {
  Internal,
  MatlabData,
  MatlabProgram,
};
template <> std::vector<std::string> const& EnumIO<OutputStyle>::enum_names();
template <> std::string const& EnumIO<OutputStyle>::description();

// Serial or parallel computation.
enum class ParallelMode : std::int32_t {
  Serial,
  Parallel,
};
template <> std::vector<std::string> const& EnumIO<ParallelMode>::enum_names();
template <> std::string const& EnumIO<ParallelMode>::description();

// Left, right or both projections.
enum class Projection : std::int32_t {
  Left,
  Right,
  Both,
};
template <> std::vector<std::string> const& EnumIO<Projection>::enum_names();
template <> std::string const& EnumIO<Projection>::description();

// Run mode.
enum class Protocol : std::int32_t {
  Graphics,
  Batch,
  HTTP,
  RPC,
};
template <> std::vector<std::string> const& EnumIO<Protocol>::enum_names();
template <> std::string const& EnumIO<Protocol>::description();

// What the right plot area shows.
enum class RightAreaPlot : std::int32_t {
  LeftProjection,
  RightProjection,
  Model,
};
template <> std::vector<std::string> const& EnumIO<RightAreaPlot>::enum_names();
template <> std::string const& EnumIO<RightAreaPlot>::description();

// Direction along a curve.
enum class Sense : std::int32_t {
  Forward,
  Backward,
  Both,
  Unrecognized,
};
template <> std::vector<std::string> const& EnumIO<Sense>::enum_names();
template <> std::string const& EnumIO<Sense>::description();

// Shape of a domain (defined with the numerical basics).
template <> std::vector<std::string> const& EnumIO<Shape>::enum_names();
template <> std::string const& EnumIO<Shape>::description();

// All sign patterns or one of three.
enum class SignsChoice : std::int32_t {
  All,
  PlusPlus,  // "++"
  MinusPlus,  // "-+"
  MinusMinus,  // "--"
};
template <> std::vector<std::string> const& EnumIO<SignsChoice>::enum_names();
template <> std::string const& EnumIO<SignsChoice>::description();

// Single or multiple Sotomayor lines.
enum class SotomayorLineMode : std::int32_t {
  Single,
  Multi,
};
template <> std::vector<std::string> const& EnumIO<SotomayorLineMode>::enum_names();
template <> std::string const& EnumIO<SotomayorLineMode>::description();

// Which speed: shock, slow or fast.
enum class SpeedChoices : std::int32_t {
  Shock,
  Slow,
  Fast,
};
template <> std::vector<std::string> const& EnumIO<SpeedChoices>::enum_names();
template <> std::string const& EnumIO<SpeedChoices>::description();

// When left and right states trade places.
enum class SwapStates : std::int32_t {
  Never,
  IfForward,
  IfBackward,
  AlwaysSwap,  // "Always"
};
template <> std::vector<std::string> const& EnumIO<SwapStates>::enum_names();
template <> std::string const& EnumIO<SwapStates>::description();

// Second-derivative entry shown by the jet-error tools.
enum class TensorEntry : std::int32_t {
  E111,  // "(1,1,1)"
  E112,  // "(1,1,2)"
  E121,  // "(1,2,1)"
  E122,  // "(1,2,2)"
  E211,  // "(2,1,1)"
  E212,  // "(2,1,2)"
  E221,  // "(2,2,1)"
  E222,  // "(2,2,2)"
};
template <> std::vector<std::string> const& EnumIO<TensorEntry>::enum_names();
template <> std::string const& EnumIO<TensorEntry>::description();

// What typed input supplies.
enum class TextInputMode : std::int32_t {
  Point,
  Speed,
};
template <> std::vector<std::string> const& EnumIO<TextInputMode>::enum_names();
template <> std::string const& EnumIO<TextInputMode>::description();

// What a transitional correspondence shows.
enum class TransCorrespViewMode : std::int32_t {
  Complete,
  Connection,
  Hugoniot,
};
template <> std::vector<std::string> const& EnumIO<TransCorrespViewMode>::enum_names();
template <> std::string const& EnumIO<TransCorrespViewMode>::description();

// Outcome of a transitional-orbit search.
enum class TransitionalStatus : std::int32_t {
  InvalidLeftEquilibrium,
  InvalidRightEquilibrium,
  LeftOrbitDoesNotCrossSL,
  RightOrbitDoesNotCrossSL,
  NeitherOrbitCrossesSL,
  BothOrbitsCrossSL,
  TransitionalOrbitFound,
  BisectionHasNotConverged,
  BisectionIsNotPossible,
  IntegrationProblem,
  BisectionIsPossible,
};
template <> std::vector<std::string> const& EnumIO<TransitionalStatus>::enum_names();
template <> std::string const& EnumIO<TransitionalStatus>::description();

// What the upper-left plot area shows.
enum class UpperLeftAreaPlot : std::int32_t {
  StatesVsSpeed,
  Model,
};
template <> std::vector<std::string> const& EnumIO<UpperLeftAreaPlot>::enum_names();
template <> std::string const& EnumIO<UpperLeftAreaPlot>::description();

// Classification of a state or shock by viscous signs.
enum class ViscSignsType : std::int32_t {
  Not_Set,
  Slow_RefState,  // "Slow_RefState_0+0+"
  Fast_RefState,  // "Fast_RefState_-0-0"
  Complex_Slow_RefState,  // "Complex_Slow_RefState_+.+."
  Complex_Fast_RefState,  // "Complex_Fast_RefState_-.-."
  Slow_Inflection,  // "Slow_Inflection_0+0+"
  Fast_Inflection,  // "Fast_Inflection_-0-0"
  Coincidence,  // "Coincidence_0000"
  Slow_Shock,  // "Slow_Shock_++-+"
  Fast_Shock,  // "Fast_Shock_-+--"
  Complex_Slow_Shock,  // "Complex_Slow_Shock_+.-+"
  Complex_Fast_Shock,  // "Complex_Fast_Shock_-+-."
  Transitional,  // "Transitional_-+-+"
  Overcompressive,  // "Overcompressive_++--"
  Complex_Overcompressive,
  Left_Transport,  // "Left_Transport_----"
  Right_Transport,  // "Right_Transport_++++"
  Complex_Left_Transport,
  Complex_Right_Transport,
  Slow_Expansive,  // "Slow_Expansive_-+++"
  Fast_Expansive,  // "Fast_Expansive_---+"
  Complex_Slow_Expansive,  // "Complex_Slow_Expansive_-++."
  Complex_Fast_Expansive,  // "Complex_Fast_Expansive_-.-+"
  Totally_Expansive,  // "Totally_Expansive_--++"
  Complex_Totally_Expansive,
  Signs_0PPP,  // "0+++"
  Slow_Left_Sonic,  // "Slow_Left_Sonic_0+-+"
  Overcompressive_Slow_Left_Sonic,  // "Overcompressive_Slow_Left_Sonic_0+--"
  Signs_M0PP,  // "-0++"
  Signs_M0MP,  // "-0-+"
  Fast_Left_Sonic,  // "Fast_Left_Sonic_-0--"
  Slow_Right_Sonic,  // "Slow_Right_Sonic_++0+"
  Signs_MP0P,  // "-+0+"
  Signs_MM0P,  // "--0+"
  Overcompressive_Fast_Right_Sonic,  // "Overcompressive_Fast_Right_Sonic_++-0"
  Fast_Right_Sonic,  // "Fast_Right_Sonic_-+-0"
  Signs_MMM0,  // "---0"
  Slow_Slow_Double_Sonic,  // "Slow_Slow_Double_Sonic_0+0+"
  Slow_Fast_Double_Sonic,  // "Slow_Fast_Double_Sonic_0+-0"
  Fast_Slow_Double_Sonic,  // "Fast_Slow_Double_Sonic_-00+"
  Fast_Fast_Double_Sonic,  // "Fast_Fast_Double_Sonic_-0-0"
  Signs_000P,  // "000+"
  Signs_0P00,  // "0+00"
  Signs_00M0,  // "00-0"
  Signs_M000,  // "-000"
  REPELLER_TO_CENTER,  // "REPELLER_TO_CENTER_++00"
  SADDLE_TO_CENTER,  // "SADDLE_TO_CENTER_-+00"
  ATTRACTOR_TO_CENTER,  // "ATTRACTOR_TO_CENTER_--00"
  CENTER_TO_REPELLER,  // "CENTER_TO_REPELLER_00++"
  CENTER_TO_SADDLE,  // "CENTER_TO_SADDLE_00-+"
  CENTER_TO_ATTRACTOR,  // "CENTER_TO_ATTRACTOR_00--"
  CENTER_TO_CENTER,  // "CENTER_TO_CENTER_0000"
  All,
  AdmissibilityBoundary,
  Unrecognized,
};
template <> std::vector<std::string> const& EnumIO<ViscSignsType>::enum_names();
template <> std::string const& EnumIO<ViscSignsType>::description();

// Form of the viscosity matrix.
enum class ViscosityMatrixType : std::int32_t {
  Identity,
  Constant,
  Variable,
  ForcedVariable,
};
template <> std::vector<std::string> const& EnumIO<ViscosityMatrixType>::enum_names();
template <> std::string const& EnumIO<ViscosityMatrixType>::description();

// When admissibility is processed.
enum class WaveCurveAdmissibilityProcessing : std::int32_t {
  NotApplicable,
  PreProcessing,
  PostProcessing,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveAdmissibilityProcessing>::enum_names();
template <> std::string const& EnumIO<WaveCurveAdmissibilityProcessing>::description();

// Branches of a wave curve.
enum class WaveCurveBranchType : std::int32_t {
  Both,
  Rarefaction,
  Shock,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveBranchType>::enum_names();
template <> std::string const& EnumIO<WaveCurveBranchType>::description();

// Admissibility of a wave-curve piece.
enum class WaveCurveComponentAdmissibility : std::int32_t {
  Undetermined,
  Admissible,
  Inadmissible,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveComponentAdmissibility>::enum_names();
template <> std::string const& EnumIO<WaveCurveComponentAdmissibility>::description();

// Which wave-curve pieces are drawn.
enum class WaveCurveDisplayChoice : std::int32_t {
  Everything,
  Admissible,
  Inadmissible,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveDisplayChoice>::enum_names();
template <> std::string const& EnumIO<WaveCurveDisplayChoice>::description();

// Why a wave-curve piece ends.
enum class WaveCurveEndType : std::int32_t {
  RefState,
  Boundary,
  BoundaryExtension,
  Sonic,
  SonicOpposite,
  Stop,
  Inflection,
  Hysteresis,
  Coincidence,
  CoincidenceExtension,
  PopToShock,
  PopToComposite,
  AdmissibilityBoundary,
  Unrecognized,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveEndType>::enum_names();
template <> std::string const& EnumIO<WaveCurveEndType>::description();

// Kind of wave-curve piece.
enum class WaveCurveType : std::int32_t {
  RefState,
  Rarefaction,
  Shock,
  Composite,
  Unrecognized,
};
template <> std::vector<std::string> const& EnumIO<WaveCurveType>::enum_names();
template <> std::string const& EnumIO<WaveCurveType>::description();

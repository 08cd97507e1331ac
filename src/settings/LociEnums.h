#pragma once
// The option enumerations of the loci, their classification, wave curves and
// searches, and their name tables. The conventions of every option enumeration
// are stated in settings/Enums.h; the tables are defined in settings/Enums.cpp.
#include <cstdint>

#include "settings/EnumIO.h"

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

// Left, right or both projections.
enum class Projection : std::int32_t {
  Left,
  Right,
  Both,
};
template <> std::vector<std::string> const& EnumIO<Projection>::enum_names();
template <> std::string const& EnumIO<Projection>::description();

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

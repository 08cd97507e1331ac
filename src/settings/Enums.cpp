/*
 * Supplies the words and titles under which the option enumerations are typed, saved and shown,
 * and writes a plane domain as JSON with its shape given as a word. Words and enumerators are
 * matched by position alone, so each table has to follow the order of the enumerators in its
 * subsystem header: SwapStates::AlwaysSwap has value 3 and takes the fourth word, "Always". A
 * title is more than a label, because Notifier appends it to the prefix to form a setting's name.
 * Changing a title therefore changes the name that settings lines are written with and searched
 * by.
 */
#include "settings/Enums.h"

#include <nlohmann/json.hpp>

#include "numerics/basics/Domain.h"

// The name tables and titles. Each is a function-local static built on the
// first call, so it exists once in the process and before any use of it.



ZUL_ENUM_TABLE(AdjugateChoice, "Adjugate Choice",
               "UseInverse", "UseAdjugate")

ZUL_ENUM_TABLE(AxesLabelsToggleGroup, "Axes Labels Toggle Group",
               "StateSpace", "ParamSpace", "StateSpeed", "CharPaths", "WaveManifold", "Model")

ZUL_ENUM_TABLE(CalcMode, "Calculation Mode",
               "General", "Model")

ZUL_ENUM_TABLE(ChangeType, "Change Type",
               "Sonic", "BogdanovTakens", "Hopf", "None")

ZUL_ENUM_TABLE(CharacteristicSide, "Characteristic Side",
               "Curve", "Interior")

ZUL_ENUM_TABLE(CommandButtonState, "Command Button State",
               "Default", "WhatIs", "NextAction")

ZUL_ENUM_TABLE(CommandState, "Command State",
               "Default", "Redraw", "Unclassified", "Classification", "ClosestPoint", "Correspondence", "FlowCorrespondence", "InvariantManifoldsCorrespondence", "Extension", "ExtensionCorrespondence", "ExtensionFlowCorrespondence", "ExtensionInvariantManifoldsCorrespondence", "DoubleExtension", "DoubleExtensionCorrespondence", "WorkAreaExtension", "CurtainBaseCurve", "CurtainSurfaceCurve", "ReadFromFile", "SaveToFile", "Attributes", "PostEraseAdd", "PostEraseRemoveMatches")

ZUL_ENUM_TABLE(CommandStringType, "Command String Type",
               "AtPoint", "AtSpeed", "AtPoints", "AtPointSpeed")

ZUL_ENUM_TABLE(ConnCalcMode, "Conn. Calc. Mode",
               "Search", "Calculation", "AnimCalcul")

ZUL_ENUM_TABLE(ConsLawType, "ConsLaw Type",
               "Theory", "Brenta", "Chem")

ZUL_ENUM_TABLE(ContourAlgorithm, "Contour Algorithm",
               "JetValues", "GridValues")

ZUL_ENUM_TABLE(CorrespondenceMode, "Correspondence Mode",
               "FirstEquil", "SecondEquil")

ZUL_ENUM_TABLE(CurveType, "Hugoniot",
               "Inflection", "Extension", "DoubleSonic", "Coincidence", "BogdanovTakens", "SecondaryBifurcation", "Isocline", "JetError")

ZUL_ENUM_TABLE(EigenvectorsInfo, "Eigenvectors Info",
               "Off", "On")

ZUL_ENUM_TABLE(Family, "Family",
               "Slow", "Fast", "Transitional", "Unrecognized")

ZUL_ENUM_TABLE(FieldMode, "Field Mode",
               "Accumulation", "Flux", "Viscosity")

ZUL_ENUM_TABLE(FileType, "File Type",
               "Input", "Output", "Error")

ZUL_ENUM_TABLE(GridValuesGroup, "Grid Values Group",
               "All", "AccumFlux", "JacAccumFlux", "CharSpeeds")

ZUL_ENUM_TABLE(IncrementMode, "Increment Mode",
               "BothWays", "Increase", "Decrease")

ZUL_ENUM_TABLE(InputMode, "Input Mode",
               "Mouse", "Text", "TextOnce")

ZUL_ENUM_TABLE(LowerLeftAreaPlot, "LowerLeft Area Plot",
               "CharPaths", "ParamSpace")

ZUL_ENUM_TABLE(ManifoldDirection, "Manifold Direction",
               "Forward", "Backward", "Bidirectional")

ZUL_ENUM_TABLE(MatrixEntry, "Matrix Entry",
               "(1,1)", "(1,2)", "(2,1)", "(2,2)")

ZUL_ENUM_TABLE(NonlinIterator, "Nonlinear Iterator",
               "SUNNonlinIterator")

ZUL_ENUM_TABLE(ODEIntegrator, "ODE Integrator",
               "LSODE", "LSODENumericalJacobian", "LSODEJacobian", "RungeKutta", "Rosenbrock", "CVODENonstiff", "CVODENumericalJacobian", "CVODEJacobian")

ZUL_ENUM_TABLE(ODESteppingMode, "Stepping Mode",
               "ConstParamIncr", "ConstDistance")

ZUL_ENUM_TABLE(OutputStyle, "Output Style",
               "Internal", "MatlabData", "MatlabProgram")

ZUL_ENUM_TABLE(ParallelMode, "Parallel Mode",
               "Serial", "Parallel")

ZUL_ENUM_TABLE(Projection, "Projection",
               "Left", "Right", "Both")

ZUL_ENUM_TABLE(Protocol, "Protocol",
               "Graphics", "Batch", "HTTP", "RPC")

ZUL_ENUM_TABLE(RightAreaPlot, "Right Area Plot",
               "LeftProjection", "RightProjection", "Model")

ZUL_ENUM_TABLE(Sense, "Sense",
               "Forward", "Backward", "Both", "Unrecognized")

ZUL_ENUM_TABLE(Shape, "Shape",
               "Rectangular", "Triangular", "Tetragonal", "Outside")

// The JSON form of a plane domain names its shape by the table above (the
// domains lie below the settings and do not see the tables).
void to_json(nlohmann::json& j, Domain<2> const& d) {
  // The library hands a conversion like this one a null value, and the first use of a string key
  // turns that null into an object. Called directly, the function also accepts an existing object:
  // the four keys are replaced and other keys stay. A value that already holds an array, a number
  // or a string makes this line throw a type error. The keys repeat the member names, trailing
  // underscore included, so renaming a member does not rename its key, and whoever reads the JSON
  // depends on the key.
  j["corners_"] = d.corners_;
  // The order of these assignments does not show in the output, since the library's default object
  // type keeps its keys sorted: "shape_" comes out before "upper_" although it is assigned last.
  j["lower_"] = d.lower_;
  // These three members are converted by whatever conversion their own types have, so a change of
  // a member's type can change the layout of the JSON without any edit here.
  j["upper_"] = d.upper_;
  // The enumerator serves as an index, so Shape value 1 is written as "Triangular". The checked
  // at() matters because the value may have come from a cast: the table has four words, so 4
  // throws std::out_of_range, and so does -1, which the cast to an unsigned type turns into a huge
  // index. The exception leaves the three earlier keys already stored in j. A new shape needs its
  // word in the table, at the same position, before a domain having it can be written.
  j["shape_"] = EnumIO<Shape>::enum_names().at(static_cast<std::size_t>(d.shape_));
}

// The same word may stand in several tables with different values, so a word has meaning only
// together with its type: "All" is value 0 here but 52 in ViscSignsType, and "Both" is 0 in
// WaveCurveBranchType but 2 in Projection. Words contain no blanks, because blanks separate the
// values of a settings line; titles may contain them. In a long table, count positions after an
// insertion: "0+++" is entry 25 of ViscSignsType and has to stay level with Signs_0PPP.
ZUL_ENUM_TABLE(SignsChoice, "Signs Choice",
               "All", "++", "-+", "--")

ZUL_ENUM_TABLE(SotomayorLineMode, "Sotomayor Line Mode",
               "Single", "Multi")

ZUL_ENUM_TABLE(SpeedChoices, "Speed Choices",
               "Shock", "Slow", "Fast")

ZUL_ENUM_TABLE(SwapStates, "Swap States",
               "Never", "IfForward", "IfBackward", "Always")

ZUL_ENUM_TABLE(TensorEntry, "Tensor Entry",
               "(1,1,1)", "(1,1,2)", "(1,2,1)", "(1,2,2)", "(2,1,1)", "(2,1,2)", "(2,2,1)", "(2,2,2)")

ZUL_ENUM_TABLE(TextInputMode, "Text Input Mode",
               "Point", "Speed")

ZUL_ENUM_TABLE(TransCorrespViewMode, "Trans. Corresp. View Mode",
               "Complete", "Connection", "Hugoniot")

ZUL_ENUM_TABLE(TransitionalStatus, "Transitional Status",
               "InvalidLeftEquilibrium", "InvalidRightEquilibrium", "LeftOrbitDoesNotCrossSL", "RightOrbitDoesNotCrossSL", "NeitherOrbitCrossesSL", "BothOrbitsCrossSL", "TransitionalOrbitFound", "BisectionHasNotConverged", "BisectionIsNotPossible", "IntegrationProblem", "BisectionIsPossible")

ZUL_ENUM_TABLE(UpperLeftAreaPlot, "UpperLeft Area Plot",
               "StatesVsSpeed", "Model")

ZUL_ENUM_TABLE(ViscSignsType, "ViscSignsType",
               "Not_Set", "Slow_RefState_0+0+", "Fast_RefState_-0-0", "Complex_Slow_RefState_+.+.", "Complex_Fast_RefState_-.-.", "Slow_Inflection_0+0+", "Fast_Inflection_-0-0", "Coincidence_0000", "Slow_Shock_++-+", "Fast_Shock_-+--", "Complex_Slow_Shock_+.-+", "Complex_Fast_Shock_-+-.", "Transitional_-+-+", "Overcompressive_++--", "Complex_Overcompressive", "Left_Transport_----", "Right_Transport_++++", "Complex_Left_Transport", "Complex_Right_Transport", "Slow_Expansive_-+++", "Fast_Expansive_---+", "Complex_Slow_Expansive_-++.", "Complex_Fast_Expansive_-.-+", "Totally_Expansive_--++", "Complex_Totally_Expansive", "0+++", "Slow_Left_Sonic_0+-+", "Overcompressive_Slow_Left_Sonic_0+--", "-0++", "-0-+", "Fast_Left_Sonic_-0--", "Slow_Right_Sonic_++0+", "-+0+", "--0+", "Overcompressive_Fast_Right_Sonic_++-0", "Fast_Right_Sonic_-+-0", "---0", "Slow_Slow_Double_Sonic_0+0+", "Slow_Fast_Double_Sonic_0+-0", "Fast_Slow_Double_Sonic_-00+", "Fast_Fast_Double_Sonic_-0-0", "000+", "0+00", "00-0", "-000", "REPELLER_TO_CENTER_++00", "SADDLE_TO_CENTER_-+00", "ATTRACTOR_TO_CENTER_--00", "CENTER_TO_REPELLER_00++", "CENTER_TO_SADDLE_00-+", "CENTER_TO_ATTRACTOR_00--", "CENTER_TO_CENTER_0000", "All", "AdmissibilityBoundary", "Unrecognized")

ZUL_ENUM_TABLE(ViscosityMatrixType, "Viscosity Matrix Type",
               "Identity", "Constant", "Variable", "ForcedVariable")

ZUL_ENUM_TABLE(WaveCurveAdmissibilityProcessing, "Wave Curve Admissibility Processing",
               "NotApplicable", "PreProcessing", "PostProcessing")

ZUL_ENUM_TABLE(WaveCurveBranchType, "Wave Curve Branch Type",
               "Both", "Rarefaction", "Shock")

ZUL_ENUM_TABLE(WaveCurveComponentAdmissibility, "Wave Curve Component Admissibility",
               "Undetermined", "Admissible", "Inadmissible")

ZUL_ENUM_TABLE(WaveCurveDisplayChoice, "Wave Curve Display Choice",
               "Everything", "Admissible", "Inadmissible")

ZUL_ENUM_TABLE(WaveCurveEndType, "Wave Curve End Type",
               "RefState", "Boundary", "BoundaryExtension", "Sonic", "SonicOpposite", "Stop", "Inflection", "Hysteresis", "Coincidence", "CoincidenceExtension", "PopToShock", "PopToComposite", "AdmissibilityBoundary", "Unrecognized")

ZUL_ENUM_TABLE(WaveCurveType, "Wave Curve Type",
               "RefState", "Rarefaction", "Shock", "Composite", "Unrecognized")

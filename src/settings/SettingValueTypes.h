#pragma once
// The value types for which libZUL instantiates its settings templates once
// (Notifier, NotifierInserter, NotifierJSON, InfoMessageNotifier, Primal and
// Monitor). Headers declare the instances extern, the sources define them.
// Types of other libraries (the three-phase boundary side, the toolkit's
// line width) get theirs where they are defined.

#include <string>

#include "numerics/basics/FixedVector.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

// Names without commas for the vector settings (a state, a state with speed).
using SettingVector2 = VecMat::FixedVector<double, 2>;
using SettingVector3 = VecMat::FixedVector<double, 3>;

#define ZUL_FOR_EACH_SETTING_ENUM(X)                                                      \
  X(AdjugateChoice) X(CalcMode) X(CharacteristicSide) X(CommandButtonState)               \
  X(ConnCalcMode) X(ContourAlgorithm) X(CorrespondenceMode) X(EigenvectorsInfo)           \
  X(Family) X(FieldMode) X(FileType) X(IncrementMode) X(InputMode) X(LowerLeftAreaPlot)   \
  X(MatrixEntry) X(ODEIntegrator) X(ODESteppingMode) X(OutputStyle) X(ParallelMode)      \
  X(Projection) X(RightAreaPlot) X(Sense) X(SignsChoice) X(SwapStates) X(TensorEntry)    \
  X(TextInputMode) X(TransCorrespViewMode) X(UpperLeftAreaPlot) X(ViscosityMatrixType)   \
  X(WaveCurveBranchType) X(WaveCurveDisplayChoice)

#define ZUL_FOR_EACH_SETTING_VALUE_TYPE(X)                                                \
  X(double) X(unsigned int) X(unsigned long) X(bool) X(std::string)                       \
  X(AxesLabelsToggles) X(CurveAttributes) X(SpeedDisplayChoices) X(AdmissCriteriaEnabled) \
  X(SettingVector2) X(SettingVector3)                                                     \
  ZUL_FOR_EACH_SETTING_ENUM(X)

// Whether Notifier, Primal and Monitor are instantiated once in libZUL for
// the types above. Clang before 15 instantiates, in an explicit
// instantiation, the constructors whose constraints the type fails (and
// stops with errors); with such a compiler every unit instantiates what it
// uses instead.
#ifndef ZUL_SETTING_INSTANCES_IN_LIBRARY
#if defined(__clang__) && !defined(__apple_build_version__) && __clang_major__ < 15
#define ZUL_SETTING_INSTANCES_IN_LIBRARY 0
#else
#define ZUL_SETTING_INSTANCES_IN_LIBRARY 1
#endif
#endif

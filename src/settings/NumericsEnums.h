#pragma once
// The option enumerations of the numerical basics: conservation laws, ODE back
// ends, contours and grid values, and their name tables. The conventions of
// every option enumeration are stated in settings/Enums.h; the tables are
// defined in settings/Enums.cpp.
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

// Groups of cached per-node grid values.
enum class GridValuesGroup : std::int32_t {
  All,
  AccumFlux,
  JacAccumFlux,
  CharSpeeds,
};
template <> std::vector<std::string> const& EnumIO<GridValuesGroup>::enum_names();
template <> std::string const& EnumIO<GridValuesGroup>::description();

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

// Serial or parallel computation.
enum class ParallelMode : std::int32_t {
  Serial,
  Parallel,
};
template <> std::vector<std::string> const& EnumIO<ParallelMode>::enum_names();
template <> std::string const& EnumIO<ParallelMode>::description();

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

// Form of the viscosity matrix.
enum class ViscosityMatrixType : std::int32_t {
  Identity,
  Constant,
  Variable,
  ForcedVariable,
};
template <> std::vector<std::string> const& EnumIO<ViscosityMatrixType>::enum_names();
template <> std::string const& EnumIO<ViscosityMatrixType>::description();

#pragma once
// The option enumerations of orbits, viscous profiles and connections, and
// their name tables. The conventions of every option enumeration are stated in
// settings/Enums.h; the tables are defined in settings/Enums.cpp.
#include <cstdint>

#include "settings/EnumIO.h"

// How a connection is found.
enum class ConnCalcMode : std::int32_t {
  Search,
  Calculation,
  AnimCalcul,
};
template <> std::vector<std::string> const& EnumIO<ConnCalcMode>::enum_names();
template <> std::string const& EnumIO<ConnCalcMode>::description();

// First or second equilibrium of a correspondence.
enum class CorrespondenceMode : std::int32_t {
  FirstEquil,
  SecondEquil,
};
template <> std::vector<std::string> const& EnumIO<CorrespondenceMode>::enum_names();
template <> std::string const& EnumIO<CorrespondenceMode>::description();

// Eigenvector information of invariant manifolds.
enum class EigenvectorsInfo : std::int32_t {
  Off,
  On,
};
template <> std::vector<std::string> const& EnumIO<EigenvectorsInfo>::enum_names();
template <> std::string const& EnumIO<EigenvectorsInfo>::description();

// Direction in which an invariant manifold is integrated.
enum class ManifoldDirection : std::int32_t {
  Forward,
  Backward,
  Bidirectional,
};
template <> std::vector<std::string> const& EnumIO<ManifoldDirection>::enum_names();
template <> std::string const& EnumIO<ManifoldDirection>::description();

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

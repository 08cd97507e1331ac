#pragma once
// The debug channels of the orbits, profiles and connections: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace OrbitsChannels {

inline constexpr char const* connectionVerifier = "ConnectionVerifier";
inline constexpr char const* eigenvectorResult = "EigenvectorResult";
inline constexpr char const* equilibria = "Equilibria";
inline constexpr char const* graphicalConnectionVerifier = "GraphicalConnectionVerifier";
inline constexpr char const* graphicalInvariantManifold = "GraphicalInvariantManifold";
inline constexpr char const* graphicalODESolver = "GraphicalODESolver";
inline constexpr char const* invariantManifold = "InvariantManifold";
inline constexpr char const* profileODE = "ProfileODE";
inline constexpr char const* profileStepSize = "ProfileStepSize";
inline constexpr char const* ssConnection = "SSConnection";
inline constexpr char const* ssnConnection = "SSNConnection";
inline constexpr char const* ssnConnectionGuess = "SSNConnectionGuess";
inline constexpr char const* singularityCriterion = "SingularityCriterion";
inline constexpr char const* stoppingCriterion = "StoppingCriterion";
inline constexpr char const* transitionalBoundary = "TransitionalBoundary";
inline constexpr char const* transitionalInterior = "TransitionalInterior";

}  // namespace OrbitsChannels

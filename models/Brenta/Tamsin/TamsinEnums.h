#pragma once
// The three-phase model's own option enumerations.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/EnumIO.h"

// Which secondary-bifurcation lines are shown.
enum class TamsinSecBifLineLabel : std::int32_t {
  B0,
  B1,
  B2,
  All,
};
template <> std::vector<std::string> const& EnumIO<TamsinSecBifLineLabel>::enum_names();
template <> std::string const& EnumIO<TamsinSecBifLineLabel>::description();

// The three secondary-bifurcation base lines through the umbilic point.
enum class TamsinSecBifBaseLine : std::int32_t {
  GasBaseLine_GD,
  OilBaseLine_OB,
  WaterBaseLine_WE,
};
template <> std::vector<std::string> const& EnumIO<TamsinSecBifBaseLine>::enum_names();
template <> std::string const& EnumIO<TamsinSecBifBaseLine>::description();

// The transitional regions of the saturation triangle.
enum class TamsinTransitionalRegion : std::int32_t {
  T0,
  T1,
  T2,
  All,
};
template <> std::vector<std::string> const& EnumIO<TamsinTransitionalRegion>::enum_names();
template <> std::string const& EnumIO<TamsinTransitionalRegion>::description();

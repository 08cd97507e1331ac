#pragma once
// The three-phase vocabularies shared by the application and the
// three-phase models. Their name tables are defined in libbrenta only; the
// application library resolves them at load time (the launcher loads
// libbrenta first).
#include <cstdint>
#include <string>
#include <vector>

#include "settings/EnumIO.h"

// A side of the boundary of the saturation triangle ("All" the whole
// boundary). The fifth value has an empty name: it is written as nothing
// and can only be read back by its number.
enum class BoundarySide : std::int32_t {
  All,
  GW,
  WO,
  OG,
  None,
};
template <> std::vector<std::string> const& EnumIO<BoundarySide>::enum_names();
template <> std::string const& EnumIO<BoundarySide>::description();

// The form of the capillary pressures in the general viscosity matrix.
enum class BrentaCapillarityForm : std::int32_t {
  Poly,
  Sqrt,
  Fraction,
};
template <> std::vector<std::string> const& EnumIO<BrentaCapillarityForm>::enum_names();
template <> std::string const& EnumIO<BrentaCapillarityForm>::description();

// How a wave crosses a secondary-bifurcation line.
enum class BrentaTransitionalConnectionType : std::int32_t {
  TransitionalShock,
  TransitionalRarefaction,
  TransitionalCharacteristicShock,
  Unrecognized,
};
template <> std::vector<std::string> const& EnumIO<BrentaTransitionalConnectionType>::enum_names();
template <> std::string const& EnumIO<BrentaTransitionalConnectionType>::description();

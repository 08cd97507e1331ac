#include "BrentaEnums.h"

// Each table and title is a function-local static: built once, on the first
// call, and kept until the process ends.

template <>
std::vector<std::string> const& EnumIO<BoundarySide>::enum_names() {
  static std::vector<std::string> const names{"All", "GW", "WO", "OG", ""};
  return names;
}
template <>
std::string const& EnumIO<BoundarySide>::description() {
  static std::string const title{"Boundary Side"};
  return title;
}

template <>
std::vector<std::string> const& EnumIO<BrentaCapillarityForm>::enum_names() {
  static std::vector<std::string> const names{"Poly", "Sqrt", "Fraction"};
  return names;
}
template <>
std::string const& EnumIO<BrentaCapillarityForm>::description() {
  static std::string const title{"Capillarity Form"};
  return title;
}

template <>
std::vector<std::string> const& EnumIO<BrentaTransitionalConnectionType>::enum_names() {
  static std::vector<std::string> const names{"TransitionalShock", "TransitionalRarefaction",
                                              "TransitionalCharacteristicShock", "Unrecognized"};
  return names;
}
template <>
std::string const& EnumIO<BrentaTransitionalConnectionType>::description() {
  static std::string const title{"Transitional Connection Type"};
  return title;
}

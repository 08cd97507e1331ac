#include "TamsinEnums.h"

// Function-local statics: built on the first call, kept for the process.

template <>
std::vector<std::string> const& EnumIO<TamsinSecBifLineLabel>::enum_names() {
  static std::vector<std::string> const names{"B0", "B1", "B2", "All"};
  return names;
}
template <>
std::string const& EnumIO<TamsinSecBifLineLabel>::description() {
  static std::string const title{"Sec. Bif. Line Label"};
  return title;
}

template <>
std::vector<std::string> const& EnumIO<TamsinSecBifBaseLine>::enum_names() {
  static std::vector<std::string> const names{"GasBaseLine_GD", "OilBaseLine_OB", "WaterBaseLine_WE"};
  return names;
}
template <>
std::string const& EnumIO<TamsinSecBifBaseLine>::description() {
  static std::string const title{"Secondary Bifurcation Base Line"};
  return title;
}

template <>
std::vector<std::string> const& EnumIO<TamsinTransitionalRegion>::enum_names() {
  static std::vector<std::string> const names{"T0", "T1", "T2", "All"};
  return names;
}
template <>
std::string const& EnumIO<TamsinTransitionalRegion>::description() {
  static std::string const title{"Transitional Region"};
  return title;
}

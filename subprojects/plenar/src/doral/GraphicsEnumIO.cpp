#include "GraphicsEnumIO.h"

template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::LineStyle>::enum_names() {
  static const std::vector<std::string> names{"Solid",      "Dashed",     "DotDashed", "Dotted",
                                              "SquareDots", "BigSquares", "FillBelow"};
  return names;
}

template <>
std::string const& EnumIO<plenar::Graphics::LineStyle>::description() {
  static const std::string title = "LineStyle";
  return title;
}

template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::LineWidth>::enum_names() {
  static const std::vector<std::string> names{"Thin", "Medium", "Thick", "Fat"};
  return names;
}

template <>
std::string const& EnumIO<plenar::Graphics::LineWidth>::description() {
  static const std::string title = "LineWidth";
  return title;
}

template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::TextPosition>::enum_names() {
  static const std::vector<std::string> names{"Right",      "Left",      "Center",     "Above",    "Below",
                                              "AboveRight", "AboveLeft", "BelowRight", "BelowLeft"};
  return names;
}

template <>
std::string const& EnumIO<plenar::Graphics::TextPosition>::description() {
  static const std::string title = "TextPosition";
  return title;
}

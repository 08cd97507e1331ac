#include "KestraEnumIO.h"

template <>
std::vector<std::string> const& EnumIO<plenar::GUI::WindowBehavior>::enum_names() {
  static const std::vector<std::string> names{"Movable", "Fixed", "Tiled"};
  return names;
}

template <>
std::string const& EnumIO<plenar::GUI::WindowBehavior>::description() {
  static const std::string title = "WindowBehavior";
  return title;
}

template <>
std::vector<std::string> const& EnumIO<plenar::Canvas::DoubleBuffering>::enum_names() {
  static const std::vector<std::string> names{"Off", "On", "Push", "Pop"};
  return names;
}

template <>
std::string const& EnumIO<plenar::Canvas::DoubleBuffering>::description() {
  static const std::string title = "Double Buffering";
  return title;
}

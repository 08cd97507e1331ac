#pragma once
// Name tables of the widget layer's enumerations (window behaviour, double
// buffering), for their text form in settings and traces.
#include "Canvas.h"
#include "GUI.h"

#include <settings/EnumIO.h>

template <>
std::vector<std::string> const& EnumIO<plenar::GUI::WindowBehavior>::enum_names();
template <>
std::string const& EnumIO<plenar::GUI::WindowBehavior>::description();
template <>
std::vector<std::string> const& EnumIO<plenar::Canvas::DoubleBuffering>::enum_names();
template <>
std::string const& EnumIO<plenar::Canvas::DoubleBuffering>::description();

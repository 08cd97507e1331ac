#pragma once
// Name tables of the drawing enumerations (line style, line width, text
// position): the enumerator spellings, in value order.
#include "Graphics.h"

#include <settings/EnumIO.h>

template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::LineStyle>::enum_names();
template <>
std::string const& EnumIO<plenar::Graphics::LineStyle>::description();
template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::LineWidth>::enum_names();
template <>
std::string const& EnumIO<plenar::Graphics::LineWidth>::description();
template <>
std::vector<std::string> const& EnumIO<plenar::Graphics::TextPosition>::enum_names();
template <>
std::string const& EnumIO<plenar::Graphics::TextPosition>::description();

#pragma once
// The name tables of the drawing enumerations: the words by which line
// styles, line widths and text positions are written and read (the scene
// text writes attributes with them, the settings show them).
#include <Graphics.h>

#include "settings/EnumIO.h"

template <> std::vector<std::string> const& EnumIO<plenar::Graphics::LineStyle>::enum_names();
template <> std::string const& EnumIO<plenar::Graphics::LineStyle>::description();
template <> std::vector<std::string> const& EnumIO<plenar::Graphics::LineWidth>::enum_names();
template <> std::string const& EnumIO<plenar::Graphics::LineWidth>::description();
template <> std::vector<std::string> const& EnumIO<plenar::Graphics::TextPosition>::enum_names();
template <> std::string const& EnumIO<plenar::Graphics::TextPosition>::description();

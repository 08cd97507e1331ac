#pragma once
// The button word of the canvas: mouse buttons, press, release, drag and
// modifiers as one bit set. A modifier counts as held when any bit of its
// mask is set.
#include <iosfwd>

namespace plenar {

constexpr unsigned BUTTON_NO_MODIFIER = 0x0001;
constexpr unsigned BUTTON_SHIFT = 0x000E;
constexpr unsigned BUTTON_CTRL = 0x0030;
constexpr unsigned BUTTON_META = 0x0040;
constexpr unsigned BUTTON_SELECT = 0x0080;
constexpr unsigned BUTTON_ADJUST = 0x0100;
constexpr unsigned BUTTON_MENU = 0x0200;
constexpr unsigned BUTTON_PRESS = 0x0400;
constexpr unsigned BUTTON_RELEASE = 0x0800;
constexpr unsigned BUTTON_DRAG = 0x1000;

// Debugging texts of a button bit set and of a key.
void debug_print_button(std::ostream& os, unsigned buttons);
// Numbers are written in hexadecimal, and the stream is left so.
void debug_print_key(std::ostream& os, int key, unsigned buttons);

}  // namespace plenar

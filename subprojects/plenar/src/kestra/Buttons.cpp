/*
 * Writes button words and key codes as readable text for debugging. A button word is tested
 * against a table of masks, while a key runs through a chain of separate code ranges that ends in
 * a catch-all. The modifiers change the text only for keys 32 to 125.
 */
#include "Buttons.h"

#include <cctype>
#include <ostream>

namespace plenar {

void debug_print_button(std::ostream& os, unsigned buttons) {
  os << "button:\n";
  static const struct {
    unsigned mask;
    const char* name;
  } groups[] = {{BUTTON_PRESS, "BUTTON_PRESS"},   {BUTTON_RELEASE, "BUTTON_RELEASE"},
                {BUTTON_DRAG, "BUTTON_DRAG"},     {BUTTON_SELECT, "BUTTON_SELECT"},
                {BUTTON_ADJUST, "BUTTON_ADJUST"}, {BUTTON_MENU, "BUTTON_MENU"},
                {BUTTON_NO_MODIFIER, "BUTTON_NO_MODIFIER"}, {BUTTON_SHIFT, "BUTTON_SHIFT"},
                {BUTTON_CTRL, "BUTTON_CTRL"},     {BUTTON_META, "BUTTON_META"}};
  for (const auto& g : groups)
    if (buttons & g.mask) os << '\t' << g.name << '\n';
}

void debug_print_key(std::ostream& os, int key, unsigned buttons) {
  os << std::hex;
  const bool shift = (buttons & BUTTON_SHIFT) != 0;
  const bool ctrl = (buttons & BUTTON_CTRL) != 0;
  if (key == 0) {
    os << "ASCII NUL\n";
  } else if ((key >= 1 && key <= 31) || key == 127) {
    os << "0x" << key << " = ASCII control character\n";
  } else if (key >= 32 && key <= 125) {
    char c = char(key);
    const char* prefix = "";
    os << "0x" << key;
    if (shift) {
      os << " plus BUTTON_SHIFT";
      // Only letters change: 0x61 with shift ends in "= A", whereas a digit stays as it is. With
      // ctrl alone, 0x63 ends in "= ^c".
      if (c >= 'a' && c <= 'z') c = char(std::toupper((unsigned char)c));
      if (ctrl) {
        os << " and BUTTON_CTRL";
        prefix = "^";
      }
    } else if (ctrl) {
      os << " plus BUTTON_CTRL";
      prefix = "^";
    }
    os << " = " << prefix << c << '\n';
  } else if (key == 126) {
    os << "0x" << key << " = ~\n";
  } else if (key >= 0xFF50 && key <= 0xFF57) {
    os << "0x" << key << " = FL_Home + " << (key - 0xFF50) << '\n';
  } else if (key >= 0xFF80 && key <= 0xFFBD) {
    os << "0x" << key << " = FL_KP + " << (key - 0xFF80) << '\n';
  } else if (key >= 0xFFBE && key <= 0xFFE0) {
    // The base is one below the range, so 0xFFBE prints as FL_F + 1. The offset is hexadecimal
    // too: 0xFFC7 prints as FL_F + a.
    os << "0x" << key << " = FL_F + " << (key - 0xFFBD) << '\n';
  } else if (key >= 0xFEE8 && key <= 0xFEEF) {
    os << "0x" << key << " = FL_Button + " << (key - 0xFEE8) << '\n';
  } else if (key >= 128 && key <= 255) {
    os << "0x" << key << '\n';
  } else {
    // Negative keys also end here and print as their unsigned bit pattern.
    os << "Extended 0x" << key << '\n';
  }
}

}  // namespace plenar

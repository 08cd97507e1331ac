/*
 * Writes and reads an object's colour record, both in the order colour, saved colour, flag.
 */
#include "ColorState.h"

#include <istream>
#include <ostream>

namespace plenar {

void ColorState::write(std::ostream& os) const {
  write_color_pair(os, color, saved);
  os << ' ';
  write_flag(os, changed);
}

std::istream& ColorState::read(std::istream& is) {
  is >> color >> saved;
  return read_flag(is, changed);
}

void write_color_pair(std::ostream& os, const Color& color, const Color& saved) { os << color << ' ' << saved; }

void write_flag(std::ostream& os, bool flag) { os << (flag ? "true" : "false"); }

std::istream& read_flag(std::istream& is, bool& flag) {
  // The caller's format flags are put back afterwards, since boolalpha would otherwise stay set on
  // the stream for later reads.
  const auto flags = is.flags();
  is >> std::boolalpha >> flag;
  is.flags(flags);
  return is;
}

}  // namespace plenar

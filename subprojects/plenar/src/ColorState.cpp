#include "ColorState.h"

#include <istream>
#include <ostream>

namespace plenar {

void write_color_pair(std::ostream& os, const Color& color, const Color& saved) { os << color << ' ' << saved; }

void write_flag(std::ostream& os, bool flag) { os << (flag ? "true" : "false"); }

std::istream& read_flag(std::istream& is, bool& flag) {
  const auto flags = is.flags();
  is >> std::boolalpha >> flag;
  is.flags(flags);
  return is;
}

}  // namespace plenar

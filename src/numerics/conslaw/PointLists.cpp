#include "numerics/conslaw/PointLists.h"

std::istream& skipHeaderLine(std::istream& is) {
  if (is.fail()) return is;
  // What is left of the line before the header: normally just its newline.
  is.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (is.peek() != '#') {
    is.setstate(std::ios::failbit);
    return is;
  }
  return is.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

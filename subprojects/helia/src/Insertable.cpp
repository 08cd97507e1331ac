/*
 * Lets `os << x` run the object's own virtual insert, and writes be chained.
 */
#include "Insertable.h"

#include <ostream>

std::ostream& operator<<(std::ostream& os, Insertable const& x) {
  x.insert(os);
  return os;
}

/*
 * Lets `is >> x` run the object's own virtual extract, and reads be chained.
 */
#include "Extractable.h"

#include <istream>

std::istream& operator>>(std::istream& is, Extractable& x) {
  x.extract(is);
  return is;
}

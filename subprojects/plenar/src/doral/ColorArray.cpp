/*
 * Holds the bounds-checked write of ColorArray; the operator[] of the header checks nothing.
 */
#include "ColorArray.h"

#include <stdexcept>

namespace plenar {

void ColorArray::set(std::size_t i, const Color& color) {
  if (i >= n_) throw std::out_of_range("ColorArray::set: index " + std::to_string(i) + " beyond the count");
  colors_[i] = color;
}

}  // namespace plenar
